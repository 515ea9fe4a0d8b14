#pragma once

#include "Engine/UI/UI.h"
#include "Game/Toolkit/Buttons/CommonButton.h"

namespace Velkor {

class IAudioService;
class ICurrentLevel;

/// A button of the bottom bar. It starts deselected.
class TabButtonBase : public CommonButton {
public:
    void SetView(bool isSelected);
    /// A look alone: a locked button still takes clicks.
    virtual void ToggleLock(bool /*locked*/) {}

private:
    /// Called only when the selection changes.
    virtual void Animate(bool isSelected) = 0;
    void PlayAudio() override;

    Injected<IAudioService> _audioService{this};
    bool _isSelected = false;
};

/// Its icon rises to uncover its name.
class TabButton : public TabButtonBase {
public:
    struct Settings {
        Ref<SceneObject> defaultView, lockedView;
        Ref<Label> label;
        Ref<SceneObject> iconTransform;
        float iconDefaultY = 0, iconExpandedY = 0;
        Ease tweenExpandEase = Ease::InOutSine, tweenCollapseEase = Ease::InOutSine;
        float tweenExpandDuration = 0.5f, tweenCollapseDuration = 0.5f;
        FIELDS(defaultView, lockedView, label, iconTransform, iconDefaultY, iconExpandedY, tweenExpandEase,
               tweenCollapseEase, tweenExpandDuration, tweenCollapseDuration)
    };

    Settings settings;
    FIELDS_WITH_BASE(TabButtonBase, settings)

    void ToggleLock(bool locked) override;

private:
    void Animate(bool isSelected) override;
};

/// Grows, shines and beats while a click would start the stage.
class PlayButton : public TabButtonBase {
public:
    struct Settings {
        Ref<Label> stageLabel;
        Ref<RectTransform> rectangle;
        Ref<UIEffect> uiEffect;
        float selectedShine = 0.4f;
        float defaultHeight = 0, expandedHeight = 0;
        float expandTweenDuration = 0.33f, collapseTweenDuration = 0.33f;
        Ease expandTweenEase = Ease::InOutSine, collapseTweenEase = Ease::InOutSine;
        FIELDS(stageLabel, rectangle, uiEffect, selectedShine, defaultHeight, expandedHeight, expandTweenDuration,
               collapseTweenDuration, expandTweenEase, collapseTweenEase)
    };

    Settings settings;
    FIELDS_WITH_BASE(TabButtonBase, settings)

private:
    void HandleCreated() override;
    void Animate(bool isSelected) override;
    void FadeShine(float strength);
    void Resize(float height, float seconds, Ease ease);

    Injected<ICurrentLevel> _currentLevel{this};
    Tween _beat;
};

} // namespace Velkor
