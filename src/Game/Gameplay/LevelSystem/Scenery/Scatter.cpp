/*
 * Places copies of one prop by trial: Fill draws a random spot and scale, and Footing either
 * rejects them or gives the ground's height. An accepted copy goes into the Site's default mesh
 * builder and, if it has room, claims its ground, which limits the pieces that fill later. The
 * draws come from the Site's one random stream, so an extra draw here changes what follows it.
 */
#include "Game/Gameplay/LevelSystem/Scenery/Scatter.h"

namespace Velkor {

namespace {

constexpr int TriesPerProp = 14;
constexpr Vec4 LandArea{-6.5f, -7.5f, 6.5f, 13}, BeyondArea{-7.5f, -9.5f, 7.5f, 17};
/// Patches that overlap would flicker at one height.
constexpr float PatchLift = 0.0003f;

} // namespace

std::optional<float> Scatter::Footing(const Site& site, Vec2 spot, float radius, float height) const {
    const Site::Land* land = site.LandAt(spot);
    if ((land != nullptr) != (zone == Zone::Land))
        return std::nullopt;
    const float ground = land ? land->height : ToSite()[3].y;
    // With room at 0 all three tests are skipped, so a patch may lie under other props.
    if (room > 0 && (site.IsInTheWay(spot, radius, ground + height) || !site.IsFree(spot, radius * room) ||
                     site.HidesLandmark(spot, radius, ground + height)))
        return std::nullopt;
    // A crown may hang over the edge; what lies flat may not.
    const float toShore = site.DistanceToShore(spot);
    // A radius of 1 must keep 0.5 from the shore, or 1 when room is 0, unless fromShore.x asks for
    // more.
    if (toShore < std::max(fromShore.x, radius * (room > 0 ? 0.5f : 1)) || toShore > fromShore.y)
        return std::nullopt;
    return ground;
}

void Scatter::Fill(Site& site) {
    if (count <= 0)
        return;
    const MeshPtr mesh = MeshBuilder::MeshOf(prop);
    const Bounds& bounds = mesh->LocalBounds();
    const float halfWidth = std::max(bounds.Size().x, bounds.Size().z) / 2;
    const Vec4 within = area.value_or(zone == Zone::Land ? LandArea : BeyondArea);
    RandomStream& dice = site.Dice();

    // The limit ends the loop on crowded ground: a count of 10 gives up after 140 tries.
    for (int tries = 0, placed = 0; tries < count * TriesPerProp && placed < count; ++tries) {
        const Vec2 spot{dice.Range(within.x, within.z), dice.Range(within.y, within.w)};
        const float scale = dice.Range(size.x, size.y), radius = halfWidth * scale;
        const std::optional<float> ground = Footing(site, spot, radius, bounds.max.y * scale);
        if (!ground)
            continue;
        if (room > 0)
            site.Claim(spot, radius * room);
        // The lifts run from 0 to 0.0045 and repeat after 16 patches.
        const float y = *ground + (room > 0 ? 0 : PatchLift * static_cast<float>(placed % 16));
        const Mat4 matrix = MeshBuilder::Place(Raised(spot, y), {0, dice.Range(-sway, sway), 0}, scale);
        // Far things would stretch the shadow map over ground that shows no shadow.
        site.Builder().Add(mesh, matrix, site.Pick(colors), zone == Zone::Land && spot.y < 9);
        ++placed;
    }
}

REGISTER_OBJECT(Scatter)

} // namespace Velkor
