#pragma once

#include "Engine/UI/UIComponent.h"

namespace Velkor {

class UiDrawList;

/// Something that a canvas draws and that a touch can meet.
class Graphic : public UIComponent {
public:
    Color GetColor() const { return color ? *color : DefaultColor(); }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { color = GetColor().WithAlpha(alpha); }

    /// Whether it takes touches, which it does even while transparent.
    bool IsRaycastTarget() const { return raycastTarget ? *raycastTarget : TakesTouchesByDefault(); }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    Rect TouchRect() const { return Grown(Rectangle().LocalRect(), touchMargin); }

    /// Draws in the object's own coordinates. It must not change the scene.
    virtual void Paint(UiDrawList& list) = 0;
    /// Whether it covers every point of its rectangle.
    virtual bool IsOpaque() const { return false; }

    FIELDS(color, raycastTarget, touchMargin)

protected:
    virtual Color DefaultColor() const { return {}; }
    virtual bool TakesTouchesByDefault() const { return false; }

    std::optional<Color> color;

private:
    std::optional<bool> raycastTarget;
    float touchMargin = 0;
};

} // namespace Velkor
