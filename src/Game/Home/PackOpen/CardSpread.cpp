/*
 * Lays out cells in centred rows, trying every row count and keeping the best scale.
 */
#include "Engine/UI/UI.h"

namespace Velkor::PackOpen {

/// Centred rows of cells, scaled to fit its rectangle: the fewest rows that let the cells be largest.
class CardSpread final : public Layout {
public:
    CardSpread() : Layout(Anchor::Center) {}

    Vec2 cellSize{100};
    float maxScale = 1;
    FIELDS(cellSize, maxScale)

private:
    void Arrange(std::span<RectTransform* const> items) override {
        const int count = static_cast<int>(items.size());
        int rows = 1;
        // Only a strictly larger scale wins, so ties keep fewer rows. Five cells of 100 in a 400
        // by 300 rectangle scale to 0.8 in one row and to 1 in two, where `maxScale` caps them;
        // three rows also give 1, so two stay.
        for (int candidate = 2; candidate <= count; ++candidate)
            if (ScaleFor(count, candidate) > ScaleFor(count, rows))
                rows = candidate;

        const float scale = ScaleFor(count, rows);
        const int columns = ColumnsFor(count, rows);
        for (int i = 0; i < count; ++i) {
            const int row = i / columns, inRow = std::min(columns, count - row * columns);
            // A short last row is centred by its own count: two cells sit at -0.5 and 0.5.
            const Vec2 cell(i % columns - (inRow - 1) / 2.0f, (rows - 1) / 2.0f - row);
            items[i]->Place(Rectangle().LocalRect().Center() + cell * cellSize * scale, cellSize);
            items[i]->Object().SetLocalScale(Vec3(scale));
        }
    }

    float ScaleFor(int count, int rows) const {
        const Vec2 fit = Rectangle().Size() / (Vec2(ColumnsFor(count, rows), rows) * cellSize);
        return std::min({fit.x, fit.y, maxScale});
    }

    // Rounds up, and never gives 0, which would be divided by when there are no items.
    static int ColumnsFor(int count, int rows) { return std::max((count + rows - 1) / rows, 1); }
};

REGISTER_OBJECT(CardSpread)

} // namespace Velkor::PackOpen
