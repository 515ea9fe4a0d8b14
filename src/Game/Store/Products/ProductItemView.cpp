#include "Game/Store/Products/ProductItemView.h"

namespace Velkor {

REGISTER_COMPONENT(ProductItemView)
REGISTER_COMPONENT(TimedProductItemView)

std::string TimedProductItemView::DurationText(float hours, std::string_view infiniteText) {
    if (hours < 0)
        return std::string(infiniteText);
    if (hours == 0)
        return {};
    if (hours < 1)
        return fmt::format("{}m", static_cast<int>(hours * 60));
    return fmt::format("{}h", static_cast<int>(hours));
}

} // namespace Velkor
