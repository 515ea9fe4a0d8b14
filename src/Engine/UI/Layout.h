#pragma once

#include "Engine/UI/UIComponent.h"

namespace Velkor {

/// Places the active children of its object. On an axis where its size is 0 it is as large as they need.
class Layout : public UIComponent {
public:
    /// Has it run again before the frame ends. Changes of children and sizes do so by themselves.
    void Invalidate();
    void HandleResized() override { Invalidate(); }

    FIELDS(padding, align)

protected:
    explicit Layout(Anchor align) : align(align) {}

    virtual void Arrange(std::span<RectTransform* const> items) = 0;

    Insets padding;
    /// Where the children lie when there is room to spare.
    Anchor align;

private:
    friend class Canvases;

    void HandleEnabled() override { Invalidate(); }
    void HandleChildrenChanged() override { Invalidate(); }
    void Update();

    std::vector<RectTransform*> _items;
    bool _queued = false;
};

class LinearLayout : public Layout {
public:
    FIELDS_WITH_BASE(Layout, gap, stretch)

protected:
    explicit LinearLayout(int axis) : Layout(Anchor::Center), _axis(axis) {}

private:
    void Arrange(std::span<RectTransform* const> items) override;

    float gap = 0;
    /// All children fill the cross axis; otherwise only those whose anchors stretch that way.
    bool stretch = false;
    int _axis;
};

/// From left to right.
class Row final : public LinearLayout {
public:
    Row() : LinearLayout(0) {}
};

/// From top to bottom.
class Column final : public LinearLayout {
public:
    Column() : LinearLayout(1) {}
};

/// Cells of one size, row by row.
class Grid final : public Layout {
public:
    Grid() : Layout(Anchor::Top) {}

    FIELDS_WITH_BASE(Layout, cellSize, gap, columns, centerLastRow)

private:
    void Arrange(std::span<RectTransform* const> items) override;

    Vec2 cellSize{100}, gap;
    /// As many as fit when 0.
    int columns = 0;
    bool centerLastRow = false;
};

} // namespace Velkor
