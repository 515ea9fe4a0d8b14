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
        FIELDS(label, canvasGroup, viewTransform, anchorHeightDefault, anchorHeightHidden)
    };

    void ShowMessage(std::string_view message, float duration) override {
        Tween::CompleteAll(_settings.viewTransform);
        _toast = RunToast(duration);
        _settings.label->SetText(message);
    }

private:
    static constexpr float SlideSeconds = 0.33f;
    static constexpr float EntranceRise = 50;

    Task RunToast(float duration) {
        const float shownY = _settings.anchorHeightDefault;
        CanvasGroupExtensions::ShowAnimated(_settings.canvasGroup, SlideSeconds);
        Tween::AnchoredPositionY(_settings.viewTransform, shownY, SlideSeconds, Ease::OutBack)
            .From(shownY - EntranceRise);
        co_await Delay(duration);
        CanvasGroupExtensions::HideAnimated(_settings.canvasGroup, SlideSeconds);
        Tween::AnchoredPositionY(_settings.viewTransform, _settings.anchorHeightHidden, SlideSeconds, Ease::OutCirc);
    }

    const Settings& _settings = Inject();
    TaskSlot _toast;
};

using ToastInstaller = InstallerOf<ToastPresenter, IToastPresenter>;
REGISTER_COMPONENT(ToastInstaller)

} // namespace Velkor
