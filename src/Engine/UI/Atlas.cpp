#include "Engine/UI/Atlas.h"

namespace Velkor {

constexpr int FirstSize = 2048, LargestSize = 4096;

Atlas::Atlas(UiMesh& mesh) : _mesh(mesh) {
    _mesh.atlasSize = FirstSize;
}

bool Atlas::Reset(bool grow) {
    if (grow && _mesh.atlasSize == LargestSize)
        return false;
    if (grow)
        _mesh.atlasSize *= 2;
    _mesh.patches.clear();
    _places.clear();
    _shelves.clear();
    _full = false;
    return true;
}

Atlas::Shelf* Atlas::ShelfFor(glm::ivec2 size) {
    for (Shelf& shelf : _shelves)
        if (shelf.height >= size.y && shelf.height <= size.y * 4 / 3 + 8 && shelf.used + size.x <= _mesh.atlasSize)
            return &shelf;
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    const int height = (size.y + 7) / 8 * 8;
    if (top + height > _mesh.atlasSize || size.x > _mesh.atlasSize)
        return nullptr;
    return &_shelves.emplace_back(top, height, 0);
}

Rect Atlas::Add(Key key, const Bitmap& bitmap) {
    const glm::ivec2 size = bitmap.Size();
    if (size.x == 0 || size.y == 0)
        return _places[key] = {};
    Shelf* shelf = ShelfFor(size + 2);
    if (!shelf) {
        _full = true;
        return _places[key] = {};
    }

    // The edge is repeated all round, so that filtering never reaches a neighbour and tiles meet without a seam.
    Bitmap padded(size + 2);
    for (int y = 0; y < size.y + 2; ++y)
        for (int x = 0; x < size.x + 2; ++x)
            padded.At(x, y) = bitmap.At(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1));

    const glm::ivec2 origin(shelf->used, shelf->y);
    shelf->used += size.x + 2;
    _mesh.patches.push_back({origin, std::move(padded)});
    return _places[key] = {origin + 1, origin + 1 + size};
}

} // namespace Velkor
