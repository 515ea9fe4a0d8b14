#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/Toolkit/Factory/ParentedTemplateFactory.h"

namespace Velkor {

/// A panel over a dimmed backdrop. It starts inactive, so one that shows itself subscribes in `HandleInjected`.
class PopupView : public Component {
public:
    using Factory = ParentedTemplateFactory<PopupView>;

    enum class PopupAppearType { FromBottom, FromCenter, FromFade };

    /// One way of the panel: its scale for `FromCenter`, its height for the others.
    struct Motion {
        /// Where it comes in from; it leaves from where it is.
        float start = 0;
        float end = 0;
        float seconds = 0;
        Ease ease = DefaultEase;
        FIELDS(start, end, seconds, ease)
    };

    struct Settings {
        /// Faded by `FromFade`.
        OptionalRef<CanvasGroup> popupGroup;
        Ref<Image> backdrop;
        /// The panel, which moves or scales.
        OptionalRef<SceneObject> popup;
        float backdropAlpha = 0.5f;
        float backdropFadeDuration = 0.5f;
        /// `FromFade` does not wait.
        float popupDelay = 1;
        PopupAppearType appearType = PopupAppearType::FromBottom;
        Motion enter, exit;
        /// How long `FromFade` fades the panel.
        float panelFadeSeconds = 0;
        bool destroyOnHide = false;
        bool useUnscaledTime = false;
        bool alwaysOnTop = true;
        /// Switched on and off in place of the popup's own object.
        OptionalRef<SceneObject> targetObject;
        FIELDS(popupGroup, backdrop, popup, backdropAlpha, backdropFadeDuration, popupDelay, appearType, enter, exit,
               panelFadeSeconds, destroyOnHide, useUnscaledTime, alwaysOnTop, targetObject)
    };

    Settings popupSettings;
    FIELDS(popupSettings)

    /// True as it starts showing, false as it starts hiding.
    Event<bool> OnToggle;

    /// Both are ignored while it is hiding. While a finger is down, as it aims an ability or drags a list, showing
    /// waits for its release: a popup that comes up under a finger would take the release away.
    virtual void Show();
    virtual void Hide();
    bool IsDismissing() const { return _willDismiss; }

protected:
    /// Breaks off a running exit, so that `Show` works at once.
    void CancelHide();

private:
    SceneObject& Target() const { return popupSettings.targetObject ? *popupSettings.targetObject : Object(); }
    Tween FadeBackdrop(float alpha) const;
    void FadePanel(float alpha) const;
    Tween Enter(SceneObject& panel) const;
    Tween Exit(SceneObject& panel) const;
    void FinishHide();
    void ShowNow();
    Task ShowAfterRelease();

    OptionallyInjected<SignalBus> _signalBus{this};
    Tween _motion;
    TaskSlot _waitingShow;
    bool _willDismiss = false;
};

} // namespace Velkor
