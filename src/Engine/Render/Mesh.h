#pragma once

#include "Engine/Render/Geometry.h"

namespace Velkor {

/// A model's triangles, at whatever detail it is seen. Nothing is built until it is asked for, so a game that is
/// never drawn pays nothing for its meshes. Always held by a `MeshPtr`.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    using Recipe = std::function<Geometry(Fineness)>;

    explicit Mesh(Recipe recipe) : _recipe(std::move(recipe)) {}

    Geometry Build(Fineness detail) const { return _recipe(detail); }
    const Bounds& LocalBounds() const;

private:
    Recipe _recipe;
    mutable std::optional<Bounds> _bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace Velkor
