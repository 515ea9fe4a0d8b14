#pragma once

#include "Engine/Scene/References.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"

namespace Velkor {

/// Clips its content and moves it by finger and wheel, on the real-time clock. Its whole rectangle takes touches.
class ScrollView final : public Graphic, public IDragHandler {
public:
    /// Null when it has none.
    RectTransform* ContentRect() const;
    bool IsHorizontal() const { return horizontal; }
    bool IsVertical() const { return vertical; }
    bool IsDragging() const { return _dragging; }

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right one.
    Vec2 NormalizedPosition() const;
    /// Stops it there.
    void SetNormalizedPosition(Vec2 position);
    void StopMovement();

    /// Stops it, and tells whether it was gliding.
    bool Catch();
    void Scroll(float notches);

    bool AcceptsDrag(Vec2 direction) const override;
    void HandleBeginDrag(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent&) override { _dragging = false; }
    void AffectBelow(Inherited& state) const override;
    void Paint(UiDrawList&) override {}

    FIELDS(content, horizontal, vertical, elastic)

private:
    void HandleDisabled() override;
    void LateTick() override;
    bool TakesTouchesByDefault() const override { return true; }

    /// The anchored positions that the content can rest at.
    Rect Range() const;
    Vec2 Offset() const;
    void MoveTo(Vec2 offset);

    /// The first child when empty.
    OptionalRef<RectTransform> content;
    bool horizontal = false, vertical = true, elastic = true;

    Vec2 _velocity, _wheelLeft, _grip, _lastOffset;
    bool _dragging = false;
    /// Only what a finger has pulled out springs back; content that shrinks is put right at once.
    bool _springs = false;
};

} // namespace Velkor
