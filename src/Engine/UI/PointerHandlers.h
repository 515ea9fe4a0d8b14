#pragma once

#include "Engine/Core/Math.h"

// A component implements these to hear of touches on its object's graphic or on those below it, while it is enabled.
namespace Velkor {

/// Points are in UI units.
struct PointerEvent {
    Vec2 position, pressPosition;
    /// Since the last event.
    Vec2 delta;
};

class IPointerDownHandler {
public:
    virtual void HandlePointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    /// Also when the press turns into a drag of something around it.
    virtual void HandlePointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void HandlePointerClick(const PointerEvent& event) = 0;
    /// A control that refuses still takes the touch, but neither sinks nor hears of the click.
    virtual bool AcceptsClicks() const { return true; }

protected:
    ~IPointerClickHandler() = default;
};

class IDragHandler {
public:
    /// A drag that is refused goes to the next handler further up.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void HandleBeginDrag(const PointerEvent&) {}
    virtual void HandleDrag(const PointerEvent& event) = 0;
    virtual void HandleEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IHitFilter {
public:
    /// False lets the touch through to what lies below.
    virtual bool IsHit(Vec2 point) const = 0;

protected:
    ~IHitFilter() = default;
};

} // namespace Velkor
