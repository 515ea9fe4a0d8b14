#pragma once

#include "Game/Gameplay/LevelSystem/Scenery/Diorama.h"
#include "Game/Gameplay/LevelSystem/Scenery/Site.h"

namespace Velkor {

/// Strews copies of a prop where there is room, never on the lane or a trap and never hiding them. Earlier ones have
/// first choice, so list the large before the small.
class Scatter : public SceneryPiece {
public:
    enum class Zone {
        Land,
        /// Off the land, at its object's height: on the water, or in the air.
        Beyond,
    };

    Template prop;
    /// As many as fit, up to this.
    int count = 0;
    /// The range of their scales.
    Vec2 size{1};
    /// Each takes one.
    std::vector<Color> colors;
    Zone zone = Zone::Land;
    /// The range of their distances from the shore.
    Vec2 fromShore{0, 100};
    /// Least x and z, then greatest. By default, all that any screen shows of the zone.
    std::optional<Vec4> area;
    /// The most that each is turned, in degrees.
    float sway = 180;
    /// The share of its width that it keeps for itself. With 0 it lies under whatever comes, as a patch of moss does.
    float room = 0.8f;
    FIELDS(prop, count, size, colors, zone, fromShore, area, sway, room)

    void Fill(Site& site) override;

private:
    /// The height at which a copy would stand there, if it may.
    std::optional<float> Footing(const Site& site, Vec2 spot, float radius, float height) const;
};

} // namespace Velkor
