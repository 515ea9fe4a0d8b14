/*
 * Holds what scenery pieces share while a diorama is built, and answers whether a spot suits a
 * prop. The constructor lines the lane with sight circles; later calls add lands, claims,
 * landmarks and more sights, and a query sees only what was added before it. Tall things are
 * judged by a sloping view toward +z: their height is turned into a distance on the ground behind
 * them.
 */
#include "Game/Gameplay/LevelSystem/Scenery/Site.h"

namespace Velkor {

namespace {

/// How much ground a unit of height hides behind it, from the level camera's pitch.
constexpr float HiddenPerHeight = 0.7f;

} // namespace

Site::Site(const VertexPath& lane, uint64_t seed) : _lane(lane), _dice(seed) {
    for (const Vec2& point : Polyline::Along(lane, 0.35f).points)
        KeepInSight(point, LaneReach);
}

Color Site::Pick(const std::vector<Color>& colors) {
    return colors.empty() ? Color{} : colors[_dice.Range(0, static_cast<int>(colors.size()))];
}

// Where lands overlap, the one added first wins. The pointer leads into _lands, so another AddLand
// may invalidate it.
const Site::Land* Site::LandAt(Vec2 point, float margin) const {
    const auto found = std::ranges::find_if(_lands, [&](const Land& land) {
        return land.shore.Encloses(point) && (margin <= 0 || land.shore.DistanceTo(point) >= margin);
    });
    return found == _lands.end() ? nullptr : &*found;
}

float Site::DistanceToShore(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Land& land : _lands)
        nearest = std::min(nearest, land.shore.DistanceTo(point));
    return nearest;
}

void Site::AddLandmark(const Bounds& bounds, const Mat4& matrix) {
    // The scale is read from the x axis alone, so it fits a matrix that scales evenly.
    _footprints.push_back({{OnGround(bounds.min), OnGround(bounds.max)}, glm::inverse(matrix), glm::length(matrix[0])});
}

bool Site::Touches(const std::vector<Circle>& circles, Vec2 center, float radius) {
    return std::ranges::any_of(circles, [&](const Circle& circle) {
        const float x = circle.center.x - center.x, z = circle.center.y - center.y, reach = circle.radius + radius;
        return x * x + z * z < reach * reach;
    });
}

bool Site::IsFree(Vec2 center, float radius) const {
    return !Touches(_claims, center, radius);
}

bool Site::HidesLandmark(Vec2 center, float radius, float height) const {
    const auto covers = [&](Vec2 point) {
        return std::ranges::any_of(_footprints, [&](const Footprint& footprint) {
            const Vec2 local = OnGround(footprint.toLocal * Vec4(Raised(point, 0), 1));
            const Vec2 nearest = glm::clamp(local, footprint.area.min, footprint.area.max);
            // Brings the local distance back to site units: a gap of 0.5 at scale 2 is 1.
            return glm::distance(local, nearest) * footprint.scale < radius * 0.7f;
        });
    };
    return covers(center) || covers(center + Vec2(0, height * HiddenPerHeight * 0.8f));
}

bool Site::IsInTheWay(Vec2 center, float radius, float height) const {
    // Its foot, its crown and its tip, as they fall on the ground behind it.
    const Vec2 tip(0, std::max(height, 0.0f) * HiddenPerHeight);
    // At a height of 2 the tip falls 1.4 behind the foot, and the crown is tested at 0.77.
    return Touches(_sights, center, radius * 0.8f) || Touches(_sights, center + tip * 0.55f, radius * 0.9f) ||
           Touches(_sights, center + tip, 0);
}

MeshBuilder& Site::Builder(const Asset<Material>& material) {
    for (Batch& batch : _batches)
        if (batch.material.Path() == material.Path())
            return batch.builder;
    // A deque keeps references to its elements valid when it grows at the end, so builders handed
    // out earlier stay usable.
    return _batches.emplace_back(material).builder;
}

} // namespace Velkor
