#pragma once

#include <string>

namespace Velkor {

struct AlertPopupSettings {
    std::string Title;
    std::string Message;
    /// A spinner takes the place of the button, so only `DismissAlert` ends it.
    bool Loading = false;
};

/// The one popup for short notices. A new alert replaces the one that is showing.
class IAlertPresenter {
public:
    virtual ~IAlertPresenter() = default;
    void ShowAlert(std::string title, std::string message) { ShowAlert({std::move(title), std::move(message)}); }
    virtual void ShowAlert(const AlertPopupSettings& settings) = 0;
    virtual void DismissAlert() = 0;
};

} // namespace Velkor
