/*
 * Switches the button between its gold price and its pack count; each call shows one view and
 * hides the other, so they can be called in any order.
 */
#include "Game/Home/PackOpen/OpenAnotherPackButton.h"

#include "Game/Core/Extensions/NumberExtensions.h"

namespace Velkor {

void OpenAnotherPackButton::ShowGoldView(int goldAmount) {
    qtyView->SetActive(false);
    goldView->SetActive(true);
    goldLabel->SetText(IntegerExtensions::ToFormattedNumberString(goldAmount));
}

void OpenAnotherPackButton::ShowQuantityView(int quantity) {
    qtyView->SetActive(true);
    goldView->SetActive(false);
    qtyLabel->SetText(std::to_string(quantity));
}

REGISTER_COMPONENT(OpenAnotherPackButton)

} // namespace Velkor
