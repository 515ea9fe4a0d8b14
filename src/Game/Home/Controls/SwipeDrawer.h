#pragma once

#include "Engine/UI/UI.h"

namespace Velkor {

/// A panel that slides up from below and is dragged or flicked away again.
class SwipeDrawer : public UIComponent, public IDragHandler {
public:
    /// What moves.
    Ref<RectTransform> rectangle;
    /// Its anchored y when hidden, and when open.
    float yPosMin = 0, yPosMax = 0;
    /// Letting go nearer than this to `yPosMin` closes it.
    float yThreshold = 0.1f;
    /// So does a last step down that is greater than this, measured as its length times the frame's seconds.
    float swipeThreshold = 0.1f;
    /// Past its limits it gives like a rubber band, by `stretchFactor` at most.
    float elasticity = 0.1f, stretchFactor = 2;
    /// Seconds to slide up, to slide away, and to spring back up after a drag that let it go too soon.
    float showSeconds = 0, hideSeconds = 0, settleSeconds = 0;
    FIELDS(rectangle, yPosMin, yPosMax, yThreshold, swipeThreshold, elasticity, stretchFactor, showSeconds, hideSeconds,
           settleSeconds)

    /// Whether it follows drags. `Show` and `Hide` work either way.
    bool Interactable = true;
    /// As it starts to close.
    Event<> OnHidden;

    void Show();
    void Hide();

    void HandleBeginDrag(const PointerEvent&) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent&) override;

private:
    float Y() const { return rectangle->Object().AnchoredPosition().y; }
    float RubberBanded(float y) const;

    Tween _slide;
    float _startY = 0, _velocityY = 0;
};

} // namespace Velkor
