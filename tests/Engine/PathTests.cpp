/*
 * Tests paths that are sampled by the distance travelled along them. They are built from Bezier
 * curves, either smooth through their anchors or straight with rounded corners.
 */
#include "Engine/Path/VertexPath.h"

#include <gtest/gtest.h>

namespace Velkor {

TEST(Path, DistancesBeyondTheEndsLoopBounceOrStop) {
    // A straight line of length 10 along z, so the z of a point is the distance itself.
    const VertexPath path{BezierPath(std::vector<Vec3>{{0, 0, 0}, {0, 0, 10}})};
    using enum EndOfPath;
    // Reverse runs back and forth with a period of 20: 12 is 2 back from the end, at 8, and 23 is
    // 3 into the next round.
    const std::tuple<float, EndOfPath, float> cases[] = {{4, Stop, 4},     {12, Stop, 10},   {-2, Stop, 0},
                                                         {12, Loop, 2},    {-2, Loop, 8},    {12, Reverse, 8},
                                                         {-2, Reverse, 2}, {23, Reverse, 3}, {NAN, Loop, 0}};
    for (const auto& [distance, end, z] : cases)
        EXPECT_NEAR(path.PointAt(distance, end).z, z, 1e-4f) << distance;
    EXPECT_LT(glm::distance(path.NormalAt(5), Axis::Right), 1e-4f);
    EXPECT_EQ(VertexPath().PointAt(1, Loop), Vec3());
}

TEST(Path, ASmoothPathGoesThroughItsAnchorsWithoutKinks) {
    const std::vector<Vec3> anchors{{0, 0, 0}, {3, 1, 2}, {-2, 0, 5}, {-4, 0, 1}};
    for (const bool isClosed : {false, true}) {
        const VertexPath path{BezierPath(anchors, isClosed)};
        for (const Vec3& anchor : anchors)
            EXPECT_LT(glm::distance(path.ClosestPoint(anchor), anchor), 1e-3f);
        // A closed path is followed to its very end, so the last step wraps round and tests the
        // seam. An open one stops a step short, as wrapping would compare two unrelated ends.
        for (float d = 0; d < path.Length() - (isClosed ? 0 : 0.02f); d += 0.02f)
            ASSERT_LT(AngleBetween(path.DirectionAt(d), path.DirectionAt(d + 0.02f, EndOfPath::Loop)), 5) << d;
    }
}

TEST(Path, RoundedCornersAreTrueArcsAndShrinkToFit) {
    // The sides are 2.4 apart, so no radius above 1.2 fits and 50 must shrink to that. Each
    // straight keeps 6 - 1.2 = 4.8, and the turn is a half circle about (1.8, 0, 1.2). The
    // repeated point must not count as a corner.
    const std::vector<Vec3> hairpin{{-3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 2.4f}, {-3, 0, 2.4f}};
    for (const float radius : {1.2f, 50.0f}) {
        const VertexPath path(BezierPath::Rounded(hairpin, radius));
        EXPECT_NEAR(path.Length(), 2 * 4.8f + Pi * 1.2f, 2e-3f);
        for (float d = 4.8f; d < path.Length() - 4.8f; d += 0.1f)
            ASSERT_NEAR(glm::distance(path.PointAt(d), Vec3(1.8f, 0, 1.2f)), 1.2f, 1e-3f);
    }

    const std::vector<Vec3> square{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    // Each of the four corners cuts 2 from the outline of 16 and adds a quarter circle: 16 - 8 + 2
    // * Pi. The point at (2, 0, 0) lies on a straight side and changes nothing.
    EXPECT_NEAR(VertexPath(BezierPath::Rounded(square, 1, true)).Length(), 8 + 2 * Pi, 2e-3f);
    const VertexPath sharp(BezierPath::Rounded(square, 0));
    EXPECT_NEAR(sharp.Length(), 12, 1e-4f);
    EXPECT_LT(glm::distance(sharp.DirectionAt(4.1f), Axis::Forward), 1e-3f);
}

} // namespace Velkor
