/*
 * Runs a loading cover made of a sliding panel and a content group that fades after it. Show and
 * Hide each start the slide at once and the fade after a delay from the settings. A scene change
 * hides a cover that is present, one short wait later, and a Show in the meantime calls that off.
 */
#include "Engine/Scene/InstallerOf.h"
#include "Engine/UI/Label.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Toolkit/Covers/ILoadingPresenter.h"

namespace Velkor {

class LoadingScreenPresenter : public Service, public ILoadingPresenter {
public:
    struct Settings {
        Ref<Label> loadingText;
        Ref<CanvasGroup> loadingGroup;
        /// The panel that slides in and out, by the y of the two tweens.
        Ref<SceneObject> backgroundTransform;
        TweenSettings<float> backgroundShowTween;
        TweenSettings<float> backgroundHideTween;
        /// From the start of the panel's slide to that of the content's fade.
        float groupShowDelay = 0;
        float groupHideDelay = 0;
        FIELDS(loadingText, loadingGroup, backgroundTransform, backgroundShowTween, backgroundHideTween, groupShowDelay,
               groupHideDelay)
    };

    void Initialize() override {
        _signalBus.Subscribe<SceneChangeSignal>(*this, [this] {
            // The frame that built the scene was a long one, and would swallow the exit.
            if (_isPresent)
                _pendingHide = After(*this, Time::Delta(), [this] { Hide(); });
        });
    }

    void Show() override {
        // A hide put off by a scene change must not close the cover that is being shown now.
        _pendingHide.Cancel();
        // Hide fades the caption on its own, so a fade still running is stopped before the alpha
        // goes back to 1, or it would carry on down to 0.
        Tween::StopAll(_settings.loadingText);
        _settings.loadingText->SetAlpha(1);
        // Touches are blocked at once, before the group's delayed fade-in.
        _settings.loadingGroup->SetBlocksRaycasts(true);
        _settings.backgroundTransform->SetAnchoredPosition({0, _settings.backgroundShowTween.startValue.value_or(0)});
        Slide(_settings.backgroundShowTween);
        _isPresent = true;
        _fade = After(*this, _settings.groupShowDelay,
                      [this] { CanvasGroupExtensions::ShowAnimated(_settings.loadingGroup, FadeSeconds); });
    }

    void Hide() override {
        Slide(_settings.backgroundHideTween);
        // Cleared as the exit begins, not when it ends, so that a scene change during the exit
        // does not start a second one.
        _isPresent = false;
        _fade = After(*this, _settings.groupHideDelay, [this] {
            Tween::Alpha(_settings.loadingText, 0, CaptionFadeSeconds);
            CanvasGroupExtensions::HideAnimated(_settings.loadingGroup, FadeSeconds);
        });
    }

private:
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float CaptionFadeSeconds = 0.1f;

    // Both directions move the same panel, so the earlier slide is stopped first; otherwise two
    // tweens would set its y.
    void Slide(const TweenSettings<float>& tween) const {
        Tween::StopAll(_settings.backgroundTransform);
        Tween::AnchoredPositionY(_settings.backgroundTransform, tween.endValue, tween.duration, tween.ease)
            .Using(tween);
    }

    const Settings& _settings = Inject();
    SignalBus& _signalBus = Inject();
    TaskSlot _fade, _pendingHide;
    bool _isPresent = false;
};

/// Marks the cover's object.
class LoadingScreenView : public Component {};

using LoadingScreenInstaller = InstallerOf<LoadingScreenPresenter, ILoadingPresenter>;
REGISTER_COMPONENT(LoadingScreenView)
REGISTER_COMPONENT(LoadingScreenInstaller)

} // namespace Velkor
