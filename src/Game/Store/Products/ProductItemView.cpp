#include "Game/Store/Products/ProductItemView.h"

#include "Game/Core/Utils/RewardUtils.h"

namespace Velkor {

REGISTER_COMPONENT(ProductItemView)
REGISTER_COMPONENT(TimedProductItemView)

std::string TimedProductItemView::DurationText(float hours, std::string_view infiniteText) {
    return RewardUtils::GetDurationText(hours, infiniteText);
}

} // namespace Velkor
