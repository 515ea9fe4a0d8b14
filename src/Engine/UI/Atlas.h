#pragma once

#include "Engine/Render/UiMesh.h"

namespace Velkor {

/// Places glyphs and pictures on the one texture that the interface is drawn from. It needs no GL: new pixels go to
/// the painter as patches of the mesh.
class Atlas {
public:
    /// What is drawn, and a number that tells its versions apart.
    using Key = std::pair<const void*, int>;

    explicit Atlas(UiMesh& mesh);

    /// The texels that hold `key`, top row at min.y. `draw` gives the premultiplied bitmap when it is not there yet.
    template <class Draw>
    Rect Place(Key key, Draw&& draw) {
        const auto found = _places.find(key);
        return found != _places.end() ? found->second : Add(key, draw());
    }

    /// Something did not fit, and the frame must be built again after `Reset`.
    bool IsFull() const { return _full; }
    /// Forgets everything. False when it should grow and cannot.
    bool Reset(bool grow);

private:
    struct Gap {
        glm::ivec2 origin, size;
    };
    struct Hash {
        size_t operator()(Key key) const { return std::hash<const void*>()(key.first) * 8191 + key.second; }
    };

    Rect Add(Key key, const Bitmap& bitmap);
    std::optional<glm::ivec2> Claim(glm::ivec2 size);

    UiMesh& _mesh;
    std::unordered_map<Key, Rect, Hash> _places;
    std::vector<Gap> _gaps;
    bool _full = false;
};

} // namespace Velkor
