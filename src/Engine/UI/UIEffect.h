#pragma once

#include "Engine/UI/Sprite.h"
#include "Engine/UI/UIComponent.h"

namespace Velkor {

class UiDrawList;

/// Changes the look of the graphics on and below its object while it is enabled. Every field may be set or tweened.
class UIEffect final : public UIComponent {
public:
    /// From 0 to 1: towards grey, towards being multiplied by `tint`, and towards white.
    float grey = 0, tintAmount = 1, brightness = 0;
    Color tint;

    /// The strength of a slanted band of light.
    float shine = 0;
    /// Sweeps a second, each with a pause after it. At 0 the band stands at `shinePosition`, 0 to 1 from the left.
    float shineSpeed = 0.4f, shinePosition = 0;
    /// As a share of the rectangle's width.
    float shineWidth = 0.25f;

    /// Repeated over the object's own image, drifting by `patternSpeed` units a second.
    Sprite pattern;
    Color patternColor{1, 1, 1, 0.08f};
    float patternSize = 56;
    Vec2 patternSpacing{180, 130}, patternSpeed{14, 14};

    /// Whether the graphics below the object change as well.
    bool children = true;

    void Affect(Inherited& state) const override;
    void AffectOwn(Inherited& state) const override;
    void PaintPattern(UiDrawList& list, const Rect& rect, float radius) const;

    FIELDS(grey, tint, tintAmount, brightness, shine, shineSpeed, shinePosition, shineWidth, pattern, patternColor,
           patternSize, patternSpacing, patternSpeed, children)

private:
    void Apply(Inherited& state) const;
};

} // namespace Velkor
