/*
 * Fixes the conventions for angles, directions and narrowing that other code can build on.
 */
#include "Engine/Core/Math.h"

#include <gtest/gtest.h>

namespace Velkor {

TEST(Math, EulerAnglesReadBackBetween0And360) {
    // At a pitch of 90 the other two angles turn about the same axis, so many pairs describe one
    // rotation; the whole turn must come back in the second angle.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{90, 45, 0}, {90, 45, 0}}, {{}, {}}};
    for (const auto& [given, read] : cases)
        EXPECT_LT(glm::distance(ToEuler(Euler(given)), read), 0.1f) << given.x;
}

TEST(Math, SpaceIsLeftHanded) {
    EXPECT_LT(glm::distance(Euler({0, 90, 0}) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(glm::distance(Euler({90, 0, 0}) * Axis::Forward, -Axis::Up), 1e-5f);
    for (const Vec3& forward : {Axis::Right, Axis::Up, -Axis::Up, -Axis::Forward})
        EXPECT_LT(glm::distance(LookRotation(forward) * Axis::Forward, forward), 1e-5f);
}

TEST(Math, NarrowingClamps) {
    EXPECT_EQ(ClampTo<int>(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(ClampTo<uint64_t>(-5), 0u);
    EXPECT_EQ(ClampTo<int>(std::nan("")), 0);
    // Halves go to the even neighbour, so 58.5 gives 58, not 59.
    EXPECT_EQ(RoundToInt(58.5), 58);
}

} // namespace Velkor
