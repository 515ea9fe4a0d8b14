#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Shapes/Shape.h"
#include "Engine/Scene/Blueprint.h"

namespace Velkor {

/// Merges things that never move apart into one mesh, and so one draw: a lane with its walls, a level's scenery.
class MeshBuilder {
public:
    static Mat4 Place(Vec3 position, Vec3 degrees = {}, float scale = 1);

    void Add(Shape shape, const Mat4& matrix = Mat4(1));
    /// `color` acts as a material's main colour, and is baked in.
    void Add(MeshPtr mesh, const Mat4& matrix = Mat4(1), Color color = {}, bool castShadow = true);
    /// All the models of a template with their main colours, times `color`; their materials are not kept otherwise.
    void Add(const Template& source, const Mat4& matrix = Mat4(1), Color color = {});
    /// Triangles of the caller's own, the same at any size.
    void Add(Geometry geometry, bool castShadow = true);

    MeshPtr Build() const;

    /// The models of a template as one mesh, made once.
    static MeshPtr MeshOf(const Template& source);

private:
    struct Piece {
        MeshPtr mesh;
        Mat4 matrix;
        Color color;
        bool castShadow;
    };

    static Geometry Merge(const std::vector<Piece>& pieces, Fineness fineness);

    std::vector<Piece> _pieces;
};

} // namespace Velkor
