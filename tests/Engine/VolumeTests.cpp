/*
 * Checks the gap between physics volumes against slower or looser measures, using random shapes.
 * Separation is compared with a brute-force walk along a capsule, and then serves as the exact
 * measure that the cheap interval from BoundGap must enclose. Fixed seeds let a failing round be
 * run again.
 */
#include "Engine/Physics/Volume.h"

#include <gtest/gtest.h>

#include <random>

namespace Velkor {

TEST(Volume, TheGapToACapsuleIsThatOfItsNearestBall) {
    std::mt19937 random(1);
    const auto any = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    // Braces evaluate their elements from left to right, so the draws keep their order.
    const auto anyVector = [&](float low, float high) { return Vec3{any(low, high), any(low, high), any(low, high)}; };

    for (int round = 0; round < 150; ++round) {
        // The divisors mix the special cases: in rounds 0, 30, 60 and so on both volumes are
        // upright capsules, exactly parallel.
        const Quat turn = round % 5 == 0 ? Quat() : Euler(anyVector(0, 360));
        const Volume capsule{Volume::Core::Segment, anyVector(-2, 2), turn, {0, any(0, 2), 0}, 0.1f};
        Volume other{Volume::Core::Box, {}, round % 2 ? Euler(anyVector(0, 360)) : Quat(), anyVector(0, 1)};
        if (round % 3 == 0)
            other = {Volume::Core::Segment, {}, other.rotation, {0, 1, 0}, 0.2f};

        float nearest = 100;
        // The 401 balls lie at most 2 / 200 = 0.01 apart, so one is within 0.005 of the true
        // nearest point. The tolerance of 0.006 below covers that.
        for (int i = -200; i <= 200; ++i) {
            const Vec3 ball = capsule.center + capsule.rotation * capsule.halfSize * (i / 200.0f);
            nearest = std::min(nearest, glm::distance(ball, other.NearestOnCore(ball)));
        }
        ASSERT_NEAR(Separation(capsule, other), nearest - capsule.radius - other.radius, 0.006f) << round;
    }
}

TEST(Volume, TheBoundsOfAGapHoldTheExactMeasure) {
    std::mt19937 random(2);
    const auto any = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto anyVector = [&](float low, float high) { return Vec3{any(low, high), any(low, high), any(low, high)}; };
    const auto anyVolume = [&](float spread) {
        const Quat turn = any(0, 1) < 0.3f ? Quat() : Euler(anyVector(0, 360));
        const Vec3 center = anyVector(-spread, spread);
        switch (random() % 3) {
        case 0: return Volume{Volume::Core::Segment, center, turn, {}, any(0, 1.2f)};
        case 1: return Volume{Volume::Core::Segment, center, turn, {0, any(0, 1), 0}, any(0, 0.3f)};
        default: return Volume{Volume::Core::Box, center, turn, anyVector(0, 2)};
        }
    };

    int settled = 0;
    for (int round = 0; round < 2000; ++round) {
        // Near the origin, and also far out, where rounding is coarser.
        const Vec3 away = round % 4 == 0 ? anyVector(-500, 500) : Vec3();
        Volume a = anyVolume(2), b = anyVolume(2);
        a.center += away;
        b.center += away;
        const auto bounds = BoundGap(a, b);
        const bool isBall = a.halfSize.y == 0 || b.halfSize.y == 0;
        // Bounds exist just for a ball against a ball or a capsule, a ball being a segment of no
        // length.
        ASSERT_EQ(bool(bounds), isBall && a.core == Volume::Core::Segment && b.core == Volume::Core::Segment);
        if (!bounds)
            continue;
        const float gap = Separation(a, b);
        ASSERT_LE(bounds->low, gap) << round;
        ASSERT_GE(bounds->high, gap) << round;
        // An interval settles the question of contact when it lies wholly on one side of zero:
        // -0.2 to -0.1 touches, 0.1 to 0.3 does not, -0.1 to 0.1 leaves it open.
        settled += bounds->high <= 0 || bounds->low > 0;
    }
    // Worth having only if it settles most of those that it takes.
    EXPECT_GT(settled, 500);

    const Volume ground{Volume::Core::HalfSpace};
    EXPECT_FALSE(BoundGap(ground, Volume{}));
}

} // namespace Velkor
