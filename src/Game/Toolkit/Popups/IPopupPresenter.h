#pragma once

#include "Game/Toolkit/Popups/PopupView.h"

namespace Velkor {

/// Makes a new popup and shows it: the open scene's presenter if it has one, else the project's.
class IPopupPresenter {
public:
    virtual ~IPopupPresenter() = default;

    /// Throws `std::bad_cast` when the popup is not a `T`.
    template <class T = PopupView>
    T& ShowPopup(const Template& source) {
        PopupView& popup = CreatePopup(source);
        popup.Show();
        return dynamic_cast<T&>(popup);
    }

    template <class T = PopupView, std::convertible_to<std::string_view> Path>
    T& ShowPopup(const Path& resourcePath) {
        return ShowPopup<T>(Template(std::string(resourcePath)));
    }

private:
    virtual PopupView& CreatePopup(const Template& source) = 0;
};

} // namespace Velkor
