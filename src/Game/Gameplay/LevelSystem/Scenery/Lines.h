#pragma once

#include "Game/Gameplay/LevelSystem/Scenery/Diorama.h"
#include "Game/Gameplay/LevelSystem/Scenery/Site.h"

namespace Velkor {

/// A piece that follows a line: the lane, every shore, or points of its own.
class LinePiece : public SceneryPiece {
public:
    enum class Guide { Lane, Shore };
    /// `Gap` is where there is no land, and reaches a little onto it, as a bridge does.
    enum class Ground { Any, Land, Gap };

    Guide along = Guide::Lane;
    /// x and z of a line of its own.
    std::vector<Vec2> points;
    float cornerRadius = 0.8f;
    bool closed = false;
    /// It is repeated at each of these distances to the right of the line, which for a shore is inland.
    std::vector<float> sides{0};
    Ground over = Ground::Any;
    /// Leaves out what would be on the lane or in front of a trap.
    bool yields = false;
    /// How far props keep from it.
    float claim = 0;
    /// How far before the lane's end it stops, to make way for the finish.
    float stopsShort = 0;
    Asset<Material> material;
    FIELDS(along, points, cornerRadius, closed, sides, over, yields, claim, stopsShort, material)

protected:
    /// Its lines in steps of about `step`, with their ground claimed.
    std::vector<Polyline> Lay(Site& site, float step) const;

private:
    std::vector<Polyline> Guides(const Site& site) const;
    bool Keeps(const Site& site, Vec2 point) const;
};

/// A cross-section swept along a line: paving, a kerb, a brook.
class Strip : public LinePiece {
public:
    /// As a `Sweep`'s; two points make a ribbon, which casts no shadow.
    std::vector<Vec2> profile;
    float round = 0;
    Color color;
    std::optional<Color> altColor;
    float stripe = 0, gloss = 0, glow = 0;
    FIELDS_WITH_BASE(LinePiece, profile, round, color, altColor, stripe, gloss, glow)

    void Build(Site& site) override;
};

/// Copies of a prop along a line, each facing along it: fence posts, planks, battlements.
class Procession : public LinePiece {
public:
    Template prop;
    float spacing = 0.5f;
    /// The range of their scales.
    Vec2 size{1};
    /// Each takes one.
    std::vector<Color> colors;
    /// The most that each is turned, in degrees.
    float sway = 0;
    FIELDS_WITH_BASE(LinePiece, prop, spacing, size, colors, sway)

    void Build(Site& site) override;
};

} // namespace Velkor
