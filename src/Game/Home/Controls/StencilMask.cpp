/*
 * Finds a mask elsewhere in the hierarchy and narrows the inherited clip to its rectangle.
 */
#include "Game/Home/Controls/StencilMask.h"

namespace Velkor {

REGISTER_COMPONENT(StencilMask)

void StencilMask::HandleEnabled() {
    UIComponent::HandleEnabled();
    // Searches outward, one ancestor's subtree at a time, and stops once found.
    for (SceneObject* around = Object().Parent(); around && !isMask && !_mask; around = around->Parent())
        for (StencilMask* other : around->GetComponentsInChildren<StencilMask>())
            if (other->isMask && other->stencilBits == stencilBits)
                _mask = other;
}

void StencilMask::Affect(Inherited& state) const {
    if (isMask)
        return;
    const bool isWritten = _mask && _mask->Object().IsActiveInHierarchy();
    // The empty rectangle hides everything when the mask is missing or inactive.
    state.clip = isWritten ? Intersection(state.clip, _mask->Rectangle().ScreenRect()) : Rect{};
    if (isWritten)
        state.clipRadius = _mask->radius;
}

} // namespace Velkor
