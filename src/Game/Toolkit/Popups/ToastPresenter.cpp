/*
 * Shows one toast at a time on a single label. A new message finishes the tweens still running on
 * the view and replaces the task that was waiting to hide it. The latest message therefore gets
 * its whole duration, whatever was showing before.
 */
#include "Engine/Scene/InstallerOf.h"
#include "Engine/UI/Label.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Toolkit/Popups/IToastPresenter.h"

namespace Velkor {

class ToastPresenter : public Service, public IToastPresenter {
public:
    struct Settings {
        Ref<Label> label;
        Ref<CanvasGroup> canvasGroup;
        Ref<SceneObject> viewTransform;
        float anchorHeightDefault = 400;
        float anchorHeightHidden = 500;
        /// It fades and slides in and out over `slideSeconds`, coming up from `entranceRise` below.
        float slideSeconds = 0, entranceRise = 0;
        FIELDS(label, canvasGroup, viewTransform, anchorHeightDefault, anchorHeightHidden, slideSeconds, entranceRise)
    };

    void ShowMessage(std::string_view message, float duration) override {
        Tween::CompleteAll(_settings.viewTransform);
        _toast = RunToast(duration);
        _settings.label->SetText(message);
    }

private:
    Task RunToast(float duration) {
        const float shownY = _settings.anchorHeightDefault, seconds = _settings.slideSeconds;
        CanvasGroupExtensions::ShowAnimated(_settings.canvasGroup, seconds);
        // With the default height of 400 and a rise of 50, it slides from 350 to 400.
        Tween::AnchoredPositionY(_settings.viewTransform, shownY, seconds, Ease::OutBack)
            .From(shownY - _settings.entranceRise);
        // The wait starts together with the entrance: a duration of 4 with a slide of 0.5 leaves
        // 3.5 seconds at rest.
        co_await Delay(duration);
        CanvasGroupExtensions::HideAnimated(_settings.canvasGroup, _settings.slideSeconds);
        Tween::AnchoredPositionY(_settings.viewTransform, _settings.anchorHeightHidden, _settings.slideSeconds,
                                 Ease::OutCirc);
    }

    const Settings& _settings = Inject();
    TaskSlot _toast;
};

using ToastInstaller = InstallerOf<ToastPresenter, IToastPresenter>;
REGISTER_COMPONENT(ToastInstaller)

} // namespace Velkor
