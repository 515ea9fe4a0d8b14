/*
 * Shrinks the object on a press and restores it on release or disabling, with one flag that pairs
 * the two.
 */
#include "Game/Toolkit/Buttons/ButtonTweener.h"

#include "Engine/UI/Button.h"

namespace Velkor {

REGISTER_COMPONENT(ButtonTweener)

void ButtonTweener::HandlePointerDown(const PointerEvent&) {
    if (!IsButtonReady())
        return;
    _isPressed = true;
    Object().SetLocalScale(baseScale);
    Tween::Scale(*this, targetScale, downDuration, downEase);
}

bool ButtonTweener::IsButtonReady() const {
    const Button* button = GetComponent<Button>();
    return !button || button->IsInteractable();
}

void ButtonTweener::Release() {
    // Clearing the flag here means a release followed by disabling restores the size once.
    if (std::exchange(_isPressed, false))
        Tween::Scale(*this, baseScale, upDuration, upEase);
}

} // namespace Velkor
