/*
 * Shows one of two preview objects and turns the other off.
 */
#include "Game/Widgets/LevelVanity/LevelVanityView.h"

namespace Velkor {

void LevelVanityView::ToggleLock(bool locked) {
    lockedView->SetActive(locked);
    defaultView->SetActive(!locked);
}

REGISTER_COMPONENT(LevelVanityView)

} // namespace Velkor
