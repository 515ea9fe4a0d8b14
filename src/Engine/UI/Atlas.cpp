#include "Engine/UI/Atlas.h"

namespace Velkor {

constexpr int FirstSize = 2048, LargestSize = 4096;

Atlas::Atlas(UiMesh& mesh) : _mesh(mesh) {
    _mesh.atlasSize = FirstSize;
    Reset(false);
}

bool Atlas::Reset(bool grow) {
    if (grow && _mesh.atlasSize == LargestSize)
        return false;
    if (grow)
        _mesh.atlasSize *= 2;
    _mesh.patches.clear();
    _places.clear();
    _gaps = {{{}, glm::ivec2(_mesh.atlasSize)}};
    _full = false;
    return true;
}

// The smallest gap that will do is cut in two, so that letters fill the corners and large gaps are left to pictures.
std::optional<glm::ivec2> Atlas::Claim(glm::ivec2 size) {
    const auto fits = [size](const Gap& gap) { return gap.size.x >= size.x && gap.size.y >= size.y; };
    Gap& best = *std::ranges::min_element(
        _gaps, {}, [&](const Gap& gap) { return std::pair(!fits(gap), gap.size.x * gap.size.y); });
    if (!fits(best))
        return std::nullopt;
    const Gap whole = best;
    const glm::ivec2 rest = whole.size - size;
    const bool cutsAcross = rest.y > rest.x;
    best = {whole.origin + glm::ivec2(size.x, 0), {rest.x, cutsAcross ? size.y : whole.size.y}};
    _gaps.push_back({whole.origin + glm::ivec2(0, size.y), {cutsAcross ? whole.size.x : size.x, rest.y}});
    return whole.origin;
}

Rect Atlas::Add(Key key, const Bitmap& bitmap) {
    const glm::ivec2 size = bitmap.Size();
    if (size.x == 0 || size.y == 0)
        return _places[key] = {};
    const std::optional<glm::ivec2> origin = Claim(size + 2);
    if (!origin) {
        _full = true;
        return _places[key] = {};
    }

    // The edge is repeated all round, so that filtering never reaches a neighbour and tiles meet without a seam.
    Bitmap padded(size + 2);
    for (int y = 0; y < size.y + 2; ++y)
        for (int x = 0; x < size.x + 2; ++x)
            padded.At(x, y) = bitmap.At(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1));

    _mesh.patches.push_back({*origin, std::move(padded)});
    return _places[key] = {*origin + 1, *origin + 1 + size};
}

} // namespace Velkor
