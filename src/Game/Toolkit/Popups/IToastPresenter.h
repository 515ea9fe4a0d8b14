#pragma once

#include <string_view>

namespace Velkor {

class IToastPresenter {
public:
    virtual ~IToastPresenter() = default;
    /// Slides a line in for `duration` seconds, in place of the one that is showing.
    virtual void ShowMessage(std::string_view message, float duration) = 0;
};

} // namespace Velkor
