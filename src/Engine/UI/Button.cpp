/*
 * Stores the interactable flag and derives the image's refusing state from it.
 */
#include "Engine/UI/Button.h"

namespace Velkor {

REGISTER_COMPONENT(Button)

void Button::SetInteractable(bool value) {
    interactable = value;
    GetImage().SetRefusing(greysOut && !interactable);
}

} // namespace Velkor
