/*
 * Shows or hides the lines of a product's contents, doing nothing for a line the layout lacks.
 */
#include "Game/Store/Products/ProductItemView.h"

#include "Game/Core/Utils/RewardUtils.h"

namespace Velkor {

REGISTER_COMPONENT(ProductItemView)
REGISTER_COMPONENT(TimedProductItemView)

void ProductItemView::ShowLine(const OptionalRef<ProductItemView>& line, bool hasSome, const std::string& text) {
    if (!line)
        return;
    line->Toggle(hasSome);
    if (hasSome)
        line->SetText(text);
}

void TimedProductItemView::ShowLine(const OptionalRef<TimedProductItemView>& line, float hours) {
    if (!line)
        return;
    // Compares with zero, not above it, because negative hours mean for ever: -1 shows the line, 0
    // hides it.
    line->Toggle(hours != 0);
    line->SetDuration(hours);
}

std::string TimedProductItemView::DurationText(float hours, std::string_view infiniteText) {
    return RewardUtils::GetDurationText(hours, infiniteText);
}

} // namespace Velkor
