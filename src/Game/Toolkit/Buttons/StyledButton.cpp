/*
 * Raises its event for accepted clicks, and restyles the label only if a disabled sprite exists to
 * go with it.
 */
#include "Game/Toolkit/Buttons/StyledButton.h"

namespace Velkor {

REGISTER_COMPONENT(StyledButton)

void StyledButton::UpdateView() {
    ImageButton::UpdateView();
    if (disabledSprite)
        label->SetStyle(Clickable() ? labelEnabledStyle : labelDisabledStyle);
}

void StyledButton::HandlePointerClick(const PointerEvent&) {
    if (Clickable())
        OnClicked.Raise();
}

} // namespace Velkor
