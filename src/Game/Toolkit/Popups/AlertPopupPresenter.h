#pragma once

#include "Game/Toolkit/Popups/IAlertPresenter.h"
#include "Game/Toolkit/Popups/ScenePopupPresenter.h"

namespace Velkor {

/// Shows alerts, and the popups that must outlive a scene.
class AlertPopupPresenter : public ScenePopupPresenter, public IAlertPresenter {
public:
    Event<AlertPopupSettings> OnAlertShow;
    Event<> OnAlertHide;

    using IAlertPresenter::ShowAlert;
    void ShowAlert(const AlertPopupSettings& settings) override { OnAlertShow.Raise(settings); }
    void DismissAlert() override { OnAlertHide.Raise(); }
};

} // namespace Velkor
