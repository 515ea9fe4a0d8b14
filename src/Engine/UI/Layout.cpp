/*
 * Measures and places the children of a layout object. Invalidate queues the layout with Canvases;
 * Update then collects the children that take part and hands them to Arrange. Both versions of
 * Arrange first report the size that the content needs and then read the layout's rectangle, since
 * that report may have changed it, and place the items inside.
 */
#include "Engine/UI/Layout.h"

#include "Engine/UI/Canvases.h"

namespace Velkor {

REGISTER_OBJECT(Row)
REGISTER_OBJECT(Column)
REGISTER_OBJECT(Grid)

void Layout::Invalidate() {
    if (!_queued && IsRunning()) {
        _queued = true;
        Canvases::Current().Queue(*this);
    }
}

void Layout::Update() {
    // Cleared before Arrange, so that a change of size raised while arranging can queue another
    // run.
    _queued = false;
    if (!IsRunning())
        return;
    _items.clear();
    for (SceneObject* child : Object().Children())
        if (auto* item = child->GetComponent<RectTransform>(); item && child->IsActive() && !item->IgnoresLayout())
            _items.push_back(item);
    Arrange(_items);
}

void LinearLayout::Arrange(std::span<RectTransform* const> items) {
    const int along = _axis, across = 1 - _axis;
    const auto stretches = [&](const RectTransform& item) { return stretch || item.IsStretched(across); };

    Vec2 content;
    // In a room of 400 with a gap of 10, items of 100 and 50 and a third with flex make fixed 170,
    // and the flexible one gets the spare 230.
    float fixed = items.empty() ? 0 : gap * (items.size() - 1), shares = 0;
    content[along] = fixed;
    for (const RectTransform* item : items) {
        const Vec2 natural = item->NaturalSize();
        content[along] += natural[along];
        content[across] = std::max(content[across], natural[across]);
        shares += item->Flex();
        fixed += item->Flex() > 0 ? 0 : natural[along];
    }
    Rectangle().SetContentSize(content + padding.Total());

    const Rect room = padding.Inside(Rectangle().LocalRect());
    // Negative when the items overflow. Flexible ones then get 0 and the alignment spreads the
    // overflow: centred at -40, a row starts 20 before the room.
    const float spare = room.Size()[along] - fixed;
    const Vec2 point = PointOf(align);
    // A row runs to the right and a column downwards.
    const float direction = along == 0 ? 1 : -1, unused = shares > 0 ? std::min(spare, 0.0f) : spare;
    float cursor = along == 0 ? room.min.x + unused * point.x : room.max.y - unused * (1 - point.y);
    for (RectTransform* item : items) {
        Vec2 imposed(RectTransform::Free), size = item->NaturalSize(), corner;
        if (item->Flex() > 0)
            size[along] = imposed[along] = std::max(spare, 0.0f) * item->Flex() / shares;
        if (stretches(*item))
            size[across] = imposed[across] = std::max(room.Size()[across], 0.0f);
        corner[along] = along == 0 ? cursor : cursor - size.y;
        corner[across] = room.min[across] + (room.Size()[across] - size[across]) * point[across];
        cursor += direction * (size[along] + gap);
        item->Place(corner + size * item->Pivot(), imposed);
    }
}

void Grid::Arrange(std::span<RectTransform* const> items) {
    const Vec2 step = glm::max(cellSize + gap, 1.0f);
    const int count = static_cast<int>(items.size());
    // A width that follows the content cannot limit the columns, so all items count as fitting in
    // one row. The 0.01 absorbs rounding.
    const int fitting = Rectangle().FollowsContent(0)
                            ? count
                            : FloorToInt((Rectangle().Size().x - padding.Total().x + gap.x + 0.01f) / step.x);
    const int across = std::max(columns > 0 ? columns : fitting, 1);
    const Vec2 block = glm::max(Vec2(across, (count + across - 1) / across) * step - gap, 0.0f);
    Rectangle().SetContentSize(block + padding.Total());

    const Rect room = padding.Inside(Rectangle().LocalRect());
    const Vec2 corner = room.min + (room.Size() - block) * PointOf(align);
    for (int i = 0; i < count; ++i) {
        // Seven items in rows of three leave two cells missing in the last row, which moves right
        // by one step.
        const int row = i / across, missing = centerLastRow ? std::max((row + 1) * across - count, 0) : 0;
        const Vec2 cell((i % across + missing * 0.5f) * step.x, block.y - row * step.y - cellSize.y);
        items[i]->Place(corner + cell + cellSize * items[i]->Pivot(), cellSize);
    }
}

} // namespace Velkor
