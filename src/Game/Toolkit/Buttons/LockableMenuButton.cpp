/*
 * Switches clicks, position and the locked view together from one flag; the stage text is set
 * separately and locks nothing.
 */
#include "Game/Toolkit/Buttons/LockableMenuButton.h"

#include "Engine/Core/NumberFormat.h"

namespace Velkor {

REGISTER_COMPONENT(LockableMenuButton)

void LockableMenuButton::ToggleLock(bool locked) {
    SetClickable(!locked);
    image->Object().SetAnchoredPosition(locked ? settings.lockedPosition : settings.defaultPosition);
    settings.lockedView->SetActive(locked);
}

// With the default format, 5 gives "Stage 5" on the second line.
void LockableMenuButton::SetLevelRequirement(int stage) {
    settings.levelLabel->SetText(FormatText(settings.levelTextFormat, stage));
}

} // namespace Velkor
