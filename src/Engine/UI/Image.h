#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Sprite.h"

namespace Velkor {

/// Shows a sprite. Without one it is only an area that takes touches, or a plain fill if it is given a colour.
class Image final : public Graphic {
public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value) { sprite = value; }
    void SetMode(ImageMode value) { mode = value; }

    float FillAmount() const { return fillAmount; }
    /// Fills to the right unless it has another method.
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    /// For the `hole` sprite.
    void SetHole(const Hole& hole) { _hole = hole; }
    const Hole& CurrentHole() const { return _hole; }

    /// A picture or a panel with a lip sinks, with all that is on it.
    void SetPressed(bool pressed) { _isPressed = pressed; }
    /// Draws it as the panel's `disabled` one, or else in grey.
    void SetRefusing(bool refusing) { _isRefusing = refusing; }

    void Paint(UiDrawList& list) override;
    bool IsOpaque() const override;
    void Affect(Inherited& state) const override;
    void AffectBelow(Inherited& state) const override;

    FIELDS_WITH_BASE(Graphic, sprite, mode, border, tileSize, fill, fillAmount)

private:
    void HandleLoaded() override;
    void HandleDisabled() override { _isPressed = false; }
    bool TakesTouchesByDefault() const override;
    float Sink() const;

    Sprite sprite;
    ImageMode mode = ImageMode::Fit;
    Insets border;
    Vec2 tileSize;
    FillMethod fill = FillMethod::Right;
    float fillAmount = 1;

    Hole _hole;
    bool _isPressed = false, _isRefusing = false;
};

} // namespace Velkor
