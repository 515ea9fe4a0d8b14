#pragma once

#include "Game/Gameplay/LevelSystem/Scenery/Diorama.h"
#include "Game/Gameplay/LevelSystem/Scenery/Site.h"

namespace Velkor {

/// The outline of one piece of land, whose top is at its object's height.
class Shore : public SceneryPiece {
public:
    /// x and z. With none, it is a box around the lane.
    std::vector<Vec2> points;
    /// The radius of its corners.
    float round = 1.2f;
    /// How far it strays from the straight.
    float wobble = 0.1f;
    FIELDS(points, round, wobble)

    void Survey(Site& site) override;
};

/// What all land is made of: a top, and bands that lead from its shore over the rim down to the water or to a point.
class Terrain : public SceneryPiece {
public:
    /// Reaches from the edge of the band before it to an edge of its own.
    struct Band {
        /// The edge's distance outside the shore, and its height.
        float out = 0, y = 0;
        /// How far the edge is drawn toward the land's middle, from 0 to 1.
        float shrink = 0;
        /// How far the edge's points stray, outward and up.
        Vec2 rough;
        Color color;
        /// The colour at its edge.
        std::optional<Color> gradient;
        /// Above 0 it is faceted, and each facet is up to this much lighter or darker.
        float mottle = 0;
        float glow = 0;
        FIELDS(out, y, shrink, rough, color, gradient, mottle, glow)
    };

    Color color;
    /// Of the top. One unit of its texture is one of the ground.
    Asset<Material> material;
    std::vector<Band> bands;
    FIELDS(color, material, bands)

    void Build(Site& site) override;

private:
    Geometry Top(const Site::Land& land) const;
    Geometry Sides(const Site::Land& land, RandomStream& dice) const;
};

} // namespace Velkor
