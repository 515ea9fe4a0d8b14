/*
 * Picks the label's style after the base has updated the sprite, and makes the press animation ask
 * HomeButton::Clickable.
 */
#include "Game/Toolkit/Buttons/HomeButton.h"

namespace Velkor {

REGISTER_COMPONENT(HomeButton)
REGISTER_COMPONENT(HomeButtonTweener)

void HomeButton::UpdateView() {
    CommonButton::UpdateView();
    label->SetStyle(Clickable() ? labelEnabledStyle : labelDisabledStyle);
}

bool HomeButtonTweener::IsButtonReady() const {
    const auto* button = GetComponent<HomeButton>();
    return !button || button->Clickable();
}

} // namespace Velkor
