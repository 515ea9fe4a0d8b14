/*
 * Fills a card's name, quantity and background from its config.
 */
#include "Game/Widgets/Cards/CardRewardView.h"

#include "Game/Core/CardSystem/CardConfig.h"

namespace Velkor {

REGISTER_COMPONENT(CardRewardView)
REGISTER_COMPONENT(CardSingleView)

void CardRewardView::SetView(const CardConfig& config, int quantity) {
    settings.nameLabel->SetText(config.cardName);
    // With the default format a quantity of 3 reads "x3".
    settings.qtyLabel->SetText(FormatText(settings.quantityFormat, quantity));
    settings.backgroundImage->SetSprite(config.backgroundSprite);
}

} // namespace Velkor
