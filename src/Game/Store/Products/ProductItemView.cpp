#include "Game/Store/Products/ProductItemView.h"

namespace Velkor {

REGISTER_COMPONENT(ProductItemView)
REGISTER_COMPONENT(TimedProductItemView)

std::string TimedProductItemView::GetDurationText(float hours) const {
    if (hours < 0)
        return BonusInfiniteFormat;
    if (hours == 0)
        return {};
    // Whole units only: half an hour and three quarters is still "1h".
    if (hours < 1)
        return fmt::format("{}m", static_cast<int>(hours * 60));
    return fmt::format("{}h", static_cast<int>(hours));
}

} // namespace Velkor
