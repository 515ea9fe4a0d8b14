#pragma once

#include "Engine/UI/UIComponent.h"

namespace Velkor {

/// The root of an interface, as large as the screen. Inside another canvas it can lift its part out of the order, and
/// out of the masks, of what is around it.
class Canvas : public UIComponent {
public:
    /// Higher ones draw over lower ones and meet touches first.
    int Order() const { return order.value_or(0); }
    /// A nested canvas that has an order overrides the sorting, unless it is told not to.
    void SetOrder(int value) { order = value; }
    bool OverridesSorting() const { return overrideSorting.value_or(order.has_value()); }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    /// Without it, touches pass through.
    bool TakesInput() const { return takesInput; }
    void SetTakesInput(bool value) { takesInput = value; }
    virtual bool IsInWorld() const { return false; }

    /// The object of the topmost graphic on this canvas that takes a touch there, or null.
    SceneObject* HitTest(Vec2 point) const;

    void Affect(Inherited& state) const override;

    FIELDS(order, overrideSorting, takesInput)

private:
    void HandleEnabled() override;
    void HandleDisabled() override;

    std::optional<int> order;
    std::optional<bool> overrideSorting;
    bool takesInput = true;
};

/// Interface that stands in the 3D world and faces the camera, under all that is on the screen. The object's scale
/// applies and its rotation does not; what is below it is measured in UI units.
class WorldCanvas final : public Canvas {
public:
    bool IsInWorld() const override { return true; }
    /// From the object's coordinates to the screen; flat when the camera does not see it.
    Affine Projection() const;
    void Affect(Inherited& state) const override;

    FIELDS_WITH_BASE(Canvas, unit, touchable)

private:
    /// World units for each UI unit.
    float unit = 0.007f;
    bool touchable = false;
};

/// Fades and switches all that is on and below its object.
class CanvasGroup final : public UIComponent {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Without it, touches stop here but nothing hears of them.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Without it, touches pass through.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    void Affect(Inherited& state) const override;

    FIELDS(alpha, interactable, blocksRaycasts)

private:
    float alpha = 1;
    bool interactable = true, blocksRaycasts = true;
};

/// Clips what is below its object to its rectangle, for drawing and for touches.
class Mask final : public UIComponent {
public:
    void AffectBelow(Inherited& state) const override { state.ClipTo(padding.Inside(Rectangle().LocalRect()), radius); }

    float radius = 0;
    Insets padding;

    FIELDS(radius, padding)
};

} // namespace Velkor
