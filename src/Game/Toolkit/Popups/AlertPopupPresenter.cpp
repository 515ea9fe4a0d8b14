/*
 * Puts alerts on screen through a single view, and binds what that needs in the container. The
 * presenter only raises events and does not know the view, which subscribes to them, fills its
 * labels and uses the motion it inherits from `PopupView`. The installer binds the presenter, the
 * view and the popup factory together.
 */
#include "Game/Toolkit/Popups/AlertPopupPresenter.h"

#include "Engine/UI/Label.h"
#include "Game/Core/Audio/IAudioService.h"

namespace Velkor {

class AlertPopupView : public PopupView {
public:
    Ref<Label> titleLabel;
    Ref<Label> messageLabel;
    Ref<SceneObject> loadingIcon;
    Ref<SceneObject> continueButton;
    FIELDS_WITH_BASE(PopupView, titleLabel, messageLabel, loadingIcon, continueButton)

private:
    void HandleInjected() override {
        _presenter->OnAlertShow.Subscribe(*this, &AlertPopupView::Present);
        _presenter->OnAlertHide.Subscribe(*this, &AlertPopupView::Hide);
    }

    void Present(const AlertPopupSettings& alert) {
        // Each part is set for every alert, so nothing of the last one remains: a plain alert
        // after a loading one turns the spinner off and brings the button back.
        titleLabel->SetText(alert.Title);
        messageLabel->SetText(alert.Message);
        loadingIcon->SetActive(alert.Loading);
        continueButton->SetActive(!alert.Loading);
        // A failure is often reported just as "please wait" is dismissed, and must not be lost.
        CancelHide();
        Show();
        _audioService->Play(GameAudio::UI::Popup);
    }

    Injected<IAudioService> _audioService{this};
    Injected<AlertPopupPresenter> _presenter{this};
};

class AlertPopupInstaller : public Installer {
public:
    Ref<AlertPopupView> alertPopupView;
    Ref<SceneObject> popupParent;
    FIELDS(alertPopupView, popupParent)

    void InstallBindings(Container& container) override {
        // One presenter answers to both interfaces. The view has to be given this same object, as
        // it hears only the events of the instance it holds.
        container.Bind<AlertPopupPresenter>().As<IAlertPresenter, IPopupPresenter>().With(popupParent).Eager();
        container.BindInstance(alertPopupView);
        container.Bind<PopupView::Factory>();
    }
};

REGISTER_COMPONENT(AlertPopupView)
REGISTER_COMPONENT(AlertPopupInstaller)

} // namespace Velkor
