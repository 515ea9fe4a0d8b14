#pragma once

#include "Engine/UI/Affine.h"
#include "Engine/UI/RectTransform.h"

namespace Velkor {

/// What canvases, groups, masks and effects make of the graphics on and below their object.
struct Inherited {
    /// From the object's own coordinates to the screen.
    Affine transform;
    /// Moves what is below on the screen alone, as a pressed button does.
    Vec2 shift;
    Color tint;
    Rect clip;
    float clipRadius = 0, grey = 0, brightness = 0;
    /// A point is lit where dot(position, xy) + z is between -1 and 1, by w at most.
    Vec4 shine;
    /// Light is added to what lies below instead of covering it.
    bool additive = false;

    int order = 0;
    bool takesInput = true, blocksRaycasts = true, interactable = true;

    /// `rect` and `radius` are in the object's own coordinates.
    void ClipTo(const Rect& rect, float radius) {
        const Rect bounds = transform.Bounds(rect), clipped = Intersection(clip, bounds);
        if (clipped != clip || radius > 0)
            clipRadius = radius * transform.Scale();
        clip = clipped;
    }
};

/// A component that has a rectangle.
class UIComponent : public Component {
public:
    using Companion = RectTransform;

    RectTransform& Rectangle() const { return *(_rectangle ? _rectangle : _rectangle = GetComponent<RectTransform>()); }

    /// Changes what the graphics of this object and those below it inherit.
    virtual void Affect(Inherited&) const {}
    /// Changes it for this object's graphics alone.
    virtual void AffectOwn(Inherited&) const {}
    /// Changes it only for those below.
    virtual void AffectBelow(Inherited&) const {}
    virtual void HandleResized() {}

private:
    mutable RectTransform* _rectangle = nullptr;
};

} // namespace Velkor
