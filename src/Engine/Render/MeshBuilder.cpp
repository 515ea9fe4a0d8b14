/*
 * Collects meshes with their matrices and colours, and merges them only when the finished mesh is
 * asked for its triangles. Every `Add` ends in a list of pieces, `Build` wraps a copy of that list
 * in a recipe, and `Merge` runs on each call of that recipe, at the detail then wanted.
 */
#include "Engine/Render/MeshBuilder.h"

#include "Engine/Render/Model.h"

namespace Velkor {

Mat4 MeshBuilder::Place(Vec3 position, Vec3 degrees, float scale) {
    return PlacedIn(Mat4(1), position, Euler(degrees), Vec3(scale));
}

void MeshBuilder::Add(Shape shape, const Mat4& matrix) {
    Add(std::make_shared<Mesh>([shape = std::move(shape)](Fineness fineness) { return shape.Build(fineness); }),
        matrix);
}

void MeshBuilder::Add(MeshPtr mesh, const Mat4& matrix, Color color, bool castShadow) {
    if (mesh)
        _pieces.push_back({std::move(mesh), matrix, color, castShadow});
}

void MeshBuilder::Add(const Template& source, const Mat4& matrix, Color color) {
    Add(MeshOf(source), matrix, color);
}

void MeshBuilder::Add(Geometry geometry, bool castShadow) {
    Add(std::make_shared<Mesh>([geometry = std::move(geometry)](Fineness) { return geometry; }), Mat4(1), {},
        castShadow);
}

MeshPtr MeshBuilder::Build() const {
    // The pieces are copied, so what is added after this call does not reach the mesh.
    return std::make_shared<Mesh>([pieces = _pieces](Fineness fineness) { return Merge(pieces, fineness); });
}

MeshPtr MeshBuilder::MeshOf(const Template& source) {
    const auto merge = [&] {
        MeshBuilder builder;
        for (const auto& [model, matrix] : ModelsOf(*source))
            builder.Add(model->CurrentMesh(), matrix, model->CurrentAppearance().color, model->castShadow);
        return builder.Build();
    };
    // Templates without a path would all share one cache key, so these are merged afresh on each
    // call.
    if (source && source.Path().empty())
        return merge();
    return std::static_pointer_cast<const Mesh>(
        Runtime::Get<Resources>().Cached(TypeOf<MeshBuilder>, source.Path(), merge));
}

Geometry MeshBuilder::Merge(const std::vector<Piece>& pieces, Fineness fineness) {
    // A wood is a few trees at about one size, and each is built once.
    std::map<std::pair<const Mesh*, int>, Geometry> built;
    Geometry merged;
    for (const auto& [mesh, matrix, color, castShadow] : pieces) {
        if (fineness.shadow && !castShadow)
            continue;
        const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]), 1e-6f});
        // Sizes are rounded to half octaves so that similar ones share a build: scales 2.9 and 3
        // both give 3, and are built for 2^1.5, about 2.83. The floor of 1e-6 above keeps the
        // logarithm finite.
        const int halfOctaves = RoundToInt(2 * std::log2(scale));
        const auto [entry, fresh] = built.try_emplace({mesh.get(), halfOctaves});
        if (fresh)
            entry->second = mesh->Build({fineness.zoom * std::exp2(halfOctaves / 2.0f), fineness.shadow});

        merged.Append(entry->second, matrix);
        // Only the vertices just appended are coloured. A vertex with tint 0 ignores the piece's
        // colour, and one with tint 1 takes it fully.
        for (Vertex& vertex : std::span(merged.vertices).last(entry->second.vertices.size()))
            vertex.color = vertex.color * Lerp(Color{}, color, vertex.tint);
    }
    return merged;
}

} // namespace Velkor
