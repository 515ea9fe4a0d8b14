#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Insets.h"

namespace Velkor {

/// An object's rectangle, anchored to that of its parent or placed by the parent's layout. It keeps the object's
/// origin where the anchors are; the anchored position is the object's own.
class RectTransform final : public Component {
public:
    Vec2 Size() const { return _size; }
    /// On a stretched axis it moves the margins. For a label or a layout, 0 means as large as the content.
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetExtent(0, width); }
    void SetHeight(float height) { SetExtent(1, height); }

    Vec2 AnchoredPosition() const { return Object().AnchoredPosition(); }
    void SetAnchoredPosition(Vec2 position) { Object().SetAnchoredPosition(position); }

    /// Shares of the parent's rectangle.
    Rect Anchors() const;
    void SetAnchors(const Rect& shares);
    void SetAnchors(Anchor preset) { SetAnchors(SpanOf(preset)); }
    Vec2 Pivot() const { return pivot.value_or(Anchors().Center()); }
    const Insets& Margins() const { return margins; }
    void SetMargins(const Insets& value);

    /// In the object's own coordinates, whose zero is the pivot.
    Rect LocalRect() const { return {-Pivot() * _size, (1.0f - Pivot()) * _size}; }
    /// What it is anchored to, in the coordinates of its local position.
    Rect ParentRect() const;
    /// The upright rectangle around it on the screen, once layouts have settled.
    Rect ScreenRect() const;
    Vec2 ToLocal(Vec2 screenPoint) const { return Object().InverseTransformPoint({screenPoint, 0}); }
    bool Contains(Vec2 screenPoint) const;

    // For layouts and for components that have a size of their own.
    static constexpr float Free = -1;
    float Flex() const { return flex; }
    bool IgnoresLayout() const { return ignoreLayout; }
    bool IsStretched(int axis) const { return Anchors().Size()[axis] != 0; }
    /// Whether nothing but the content decides that extent.
    bool FollowsContent(int axis) const;
    /// Whether the size of the content matters at all.
    bool AsksContent() const { return size.x == 0 || size.y == 0; }
    /// The size that it asks a layout for.
    Vec2 NaturalSize() const;
    void SetContentSize(Vec2 content);
    /// Takes the place of the anchors. An axis of `imposed` may be `Free`.
    void Place(Vec2 origin, Vec2 imposed);
    /// Follows a change of what it is anchored to.
    void Refresh();

    FIELDS(anchor, anchorMin, anchorMax, pivot, size, margins, flex, ignoreLayout)

private:
    void HandleLoaded() override;
    void HandleEnabled() override { InvalidateOuterLayout(); }
    void HandleDisabled() override { InvalidateOuterLayout(); }
    void HandleParentChanged() override;

    void SetExtent(int axis, float extent);
    void Change();
    void InvalidateOuterLayout() const;

    Anchor anchor = Anchor::Center;
    std::optional<Vec2> anchorMin, anchorMax, pivot;
    Vec2 size;
    Insets margins;
    float flex = 0;
    bool ignoreLayout = false;

    Vec2 _size, _content, _imposed{Free};
    Rect _announced;
    bool _isLoaded = false, _isPlaced = false;
};

} // namespace Velkor
