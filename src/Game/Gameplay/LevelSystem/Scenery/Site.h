#pragma once

#include "Engine/Path/VertexPath.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshBuilder.h"
#include "Game/Gameplay/LevelSystem/Scenery/Polyline.h"

#include <deque>

namespace Velkor {

/// A diorama while it is being built: where its lane and land are, what ground is taken, and its meshes so far.
/// Everything is in the diorama's own space.
class Site {
public:
    struct Land {
        Polyline shore;
        float height = 0;
    };

    struct Batch {
        Asset<Material> material;
        MeshBuilder builder;
    };

    /// From the lane's centre line to the outside of its kerbs.
    static constexpr float LaneReach = 0.8f;

    Site(const VertexPath& lane, uint64_t seed);

    const VertexPath& Lane() const { return _lane; }
    RandomStream& Dice() { return _dice; }
    /// White when there are none.
    Color Pick(const std::vector<Color>& colors);

    void AddLand(Land land) { _lands.push_back(std::move(land)); }
    const std::vector<Land>& Lands() const { return _lands; }
    /// The land that holds the point at least `margin` from its shore, or null.
    const Land* LandAt(Vec2 point, float margin = 0) const;
    float DistanceToShore(Vec2 point) const;

    /// Takes ground, so that no prop is put there.
    void Claim(Vec2 center, float radius) { _claims.push_back({center, radius}); }
    void AddLandmark(const Bounds& bounds, const Mat4& matrix);
    /// Takes ground that nothing may hide from the player either.
    void KeepInSight(Vec2 center, float radius) { _sights.push_back({center, radius}); }

    bool IsFree(Vec2 center, float radius) const;
    /// Whether a prop would stand on a landmark or in front of it.
    bool HidesLandmark(Vec2 center, float radius, float height) const;
    /// Whether a prop would stand on the lane or a trap, or between them and the camera.
    bool IsInTheWay(Vec2 center, float radius, float height) const;

    MeshBuilder& Builder(const Asset<Material>& material = {});
    const std::deque<Batch>& Batches() const { return _batches; }

private:
    struct Circle {
        Vec2 center;
        float radius;
    };

    struct Footprint {
        Rect area;
        Mat4 toLocal;
        float scale;
    };

    static bool Touches(const std::vector<Circle>& circles, Vec2 center, float radius);

    VertexPath _lane;
    RandomStream _dice;
    std::vector<Land> _lands;
    std::vector<Circle> _claims, _sights;
    std::vector<Footprint> _footprints;
    std::deque<Batch> _batches;
};

} // namespace Velkor
