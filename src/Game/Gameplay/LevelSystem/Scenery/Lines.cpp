/*
 * Turns guide lines into swept strips and rows of props. Both kinds of piece go through Lay, which
 * cuts the guides to the wanted ground, shifts them sideways, spaces their points evenly and
 * claims their ground. The lines are flat and in the diorama's space; height is added only when a
 * shape is built.
 */
#include "Game/Gameplay/LevelSystem/Scenery/Lines.h"

namespace Velkor {

namespace {

constexpr float FineStep = 0.1f, StripStep = 0.22f;
/// How far a bridge rests on the land.
constexpr float Abutment = 0.35f;

/// A line that was shifted is crowded on the inside of its bends; this spaces it evenly again.
Polyline Respaced(const Polyline& line, float step) {
    // A closed line gets its first point again at the end, so that the closing edge is measured
    // too.
    std::vector<Vec2> points = line.points;
    if (line.isClosed)
        points.push_back(points.front());
    std::vector<float> distances{0};
    for (size_t i = 1; i < points.size(); ++i)
        distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));

    Polyline even{.isClosed = line.isClosed};
    // The step bends to fit a whole number: length 1 at step 0.3 gives 3 steps of 0.333. An open
    // line then has 4 points and a closed one 3, since its fourth would repeat the first.
    const int steps = std::max(RoundToInt(distances.back() / std::max(step, 0.02f)), 1);
    size_t next = 1;
    for (int i = 0; i < steps + !line.isClosed; ++i) {
        const float distance = distances.back() * static_cast<float>(i) / static_cast<float>(steps);
        // Distances only grow, so the search goes on from the last segment instead of starting
        // over.
        while (next + 1 < points.size() && distances[next] < distance)
            ++next;
        even.points.push_back(
            Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance)));
    }
    return even;
}

/// Drops the points of straights, which add triangles and nothing else.
Polyline Thinned(const Polyline& line) {
    Polyline thin{.isClosed = line.isClosed};
    // Both ends stay, even on a closed line. Between them a point goes when the directions at its
    // neighbours differ by less than about 0.8 degrees, whose cosine is 0.9999.
    for (size_t i = 0; i < line.points.size(); ++i)
        if (i == 0 || i + 1 == line.points.size() ||
            glm::dot(line.DirectionAt(i - 1), line.DirectionAt(i + 1)) < 0.9999f)
            thin.points.push_back(line.points[i]);
    return thin;
}

} // namespace

// Points of its own win over `along`, and are read in the object's space. Only land at height 0
// gives a shore.
std::vector<Polyline> LinePiece::Guides(const Site& site) const {
    if (!points.empty()) {
        const BezierPath path = BezierPath::Rounded(Polyline{points}.AtHeight(0), cornerRadius, closed, PathSpace::Xyz);
        return {Polyline::Along(VertexPath(path, ToSite(), 4), FineStep, closed)};
    }
    if (along == Guide::Lane) {
        Polyline lane = Polyline::Along(site.Lane(), FineStep);
        const int count = static_cast<int>(lane.points.size());
        // Points lie about 0.1 apart, so stopping 1 unit short drops 10 of them; two are kept so
        // that a line remains.
        lane.points.resize(std::clamp(count - RoundToInt(stopsShort / FineStep), 2, count));
        return {lane};
    }
    std::vector<Polyline> shores;
    for (const Site::Land& land : site.Lands())
        if (land.height == 0)
            shores.push_back(land.shore);
    return shores;
}

bool LinePiece::Keeps(const Site& site, Vec2 point) const {
    // The margin is one FineStep smaller than for a gap, 0.25 against 0.35, so a path on land and
    // the bridge that continues it overlap.
    if (over == Ground::Land)
        return site.LandAt(point, Abutment - FineStep);
    return over == Ground::Any || !site.LandAt(point, Abutment);
}

std::vector<Polyline> LinePiece::Lay(Site& site, float step) const {
    // Ground is tested on the guide, so all sides of a stretch end together; room is tested on
    // each shifted line by itself.
    const auto hasRoom = [&](Vec2 point) { return !yields || !site.IsInTheWay(point, claim, 0); };
    std::vector<Polyline> lines;
    for (const Polyline& guide : Guides(site))
        for (const Polyline& stretch : guide.Stretches([&](Vec2 point) { return Keeps(site, point); }))
            for (const float side : sides)
                for (const Polyline& line : stretch.Shifted(side).Stretches(hasRoom))
                    lines.push_back(Respaced(line, step));

    if (claim > 0)
        for (const Polyline& line : lines)
            for (const Vec2& point : Respaced(line, std::max(claim, 0.3f)).points)
                site.Claim(point, claim);
    return lines;
}

void Strip::Build(Site& site) {
    for (const Polyline& line : Lay(site, StripStep)) {
        // The fourth column of the matrix is its translation, so this is the height of the piece's
        // object in the diorama.
        const Shapes::Sweep sweep{.path = Thinned(line).AtHeight(ToSite()[3].y),
                                  .profile = profile,
                                  .round = round,
                                  .stripe = stripe,
                                  .closed = line.isClosed};
        site.Builder(material).Add(Shape{.form = sweep,
                                         .color = color,
                                         .gloss = gloss,
                                         .glow = glow,
                                         .altColor = altColor,
                                         .castShadow = profile.size() > 2});
    }
}

void Procession::Build(Site& site) {
    const float height = ToSite()[3].y;
    for (const Polyline& line : Lay(site, spacing))
        for (size_t i = 0; i < line.points.size(); ++i) {
            const Vec2 direction = line.DirectionAt(i);
            // With x first, the angle is measured from the forward axis: direction (0, 1) gives 0
            // degrees and (1, 0) gives 90.
            const float yaw = glm::degrees(std::atan2(direction.x, direction.y)) + site.Dice().Range(-sway, sway);
            const float scale = site.Dice().Range(size.x, size.y);
            site.Builder(material).Add(prop, MeshBuilder::Place(Raised(line.points[i], height), {0, yaw, 0}, scale),
                                       site.Pick(colors));
        }
}

REGISTER_OBJECT(Strip)
REGISTER_OBJECT(Procession)

} // namespace Velkor
