/*
 * Checks a saved list of vertices and indices once its fields are loaded, then builds one mesh
 * that the holder and the MeshCollider beside it share.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/MeshHolder.h"

namespace Velkor {

/// A lane's wall as `velkor-level bake` writes it out.
class BakedWall : public MeshHolder {
public:
    using Companion = MeshCollider;

    std::vector<Vec3> vertices;
    std::vector<int> indices;
    FIELDS(vertices, indices)

private:
    void HandleLoaded() override {
        // An index equal to the vertex count is refused too: with 4 vertices, only 0 to 3 pass.
        const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(vertices); };
        if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, isVertex))
            throw DataError(fmt::format("{}: its indices are not triangles of its vertices", Object().Path()));
        mesh = std::make_shared<TriangleMesh>(vertices, indices);
        GetComponent<MeshCollider>()->SetMesh(mesh);
    }
};

REGISTER_COMPONENT(BakedWall)

} // namespace Velkor
