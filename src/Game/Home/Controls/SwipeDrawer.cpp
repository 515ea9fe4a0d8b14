/*
 * Slides a panel between `yPosMin`, hidden, and `yPosMax`, shown, by tween or by finger.
 */
#include "Game/Home/Controls/SwipeDrawer.h"

namespace Velkor {

REGISTER_COMPONENT(SwipeDrawer)

void SwipeDrawer::Show() {
    _slide = Tween::AnchoredPositionY(rectangle->Object(), yPosMax, showSeconds, Ease::OutExpo).From(yPosMin);
}

void SwipeDrawer::Hide() {
    _slide = Tween::AnchoredPositionY(rectangle->Object(), yPosMin, hideSeconds, Ease::OutSine);
    // Raised as the slide starts, not when it ends.
    OnHidden.Raise();
}

void SwipeDrawer::HandleBeginDrag(const PointerEvent&) {
    if (!Interactable)
        return;
    // A running slide would otherwise keep moving the panel against the finger.
    _slide.Stop();
    _startY = Y();
    _velocityY = 0;
}

void SwipeDrawer::HandleDrag(const PointerEvent& event) {
    if (!Interactable)
        return;
    // Measured from where the press began, so the panel does not jump to the finger.
    const float target = RubberBanded(_startY + event.position.y - event.pressPosition.y);
    _velocityY = Time::Delta() * (target - Y());
    SceneObject& panel = rectangle->Object();
    panel.SetAnchoredPosition({panel.AnchoredPosition().x, target});
}

void SwipeDrawer::HandleEndDrag(const PointerEvent&) {
    if (!Interactable)
        return;
    if (_velocityY < -swipeThreshold || std::abs(Y() - yPosMin) < yThreshold)
        Hide();
    else
        _slide = Tween::AnchoredPositionY(rectangle->Object(), yPosMax, settleSeconds, Ease::OutSine);
}

float SwipeDrawer::RubberBanded(float y) const {
    const float limit = std::clamp(y, yPosMin, yPosMax);
    const float beyond = y - limit;
    // Zero within the limits. With a stretch of 100 and elasticity of 0.01, dragging 100 beyond
    // moves it 50, and it never passes 100.
    return limit + std::copysign(stretchFactor * (1 - 1 / (1 + elasticity * std::abs(beyond))), beyond);
}

} // namespace Velkor
