#pragma once

#include "Engine/UI/UI.h"

namespace Velkor {

/// Clips graphics that are not a mask's children, which a `Mask` cannot: one that is not `isMask` shows only within the
/// rectangle of the nearest one that is and has the same bits, and not at all without such a one.
class StencilMask : public UIComponent {
public:
    int stencilBits = 1;
    bool isMask = true;
    /// Of a mask's corners.
    float radius = 0;
    FIELDS(stencilBits, isMask, radius)

    void Affect(Inherited& state) const override;

private:
    void HandleEnabled() override;

    Ref<StencilMask> _mask;
};

} // namespace Velkor
