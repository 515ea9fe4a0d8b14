#include "Game/Store/Products/ProductItemView.h"

#include "Game/Core/Utils/RewardUtils.h"

namespace Velkor {

REGISTER_COMPONENT(ProductItemView)
REGISTER_COMPONENT(TimedProductItemView)

std::string TimedProductItemView::GetDurationText(float hours) const {
    return RewardUtils::GetDurationText(hours, BonusInfiniteFormat);
}

} // namespace Velkor
