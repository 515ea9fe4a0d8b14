#include "Engine/Physics/Volume.h"

#include <gtest/gtest.h>

#include <random>

namespace Velkor {

TEST(Volume, TheGapToACapsuleIsThatOfItsNearestBall) {
    std::mt19937 random(1);
    const auto any = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto anyVector = [&](float low, float high) { return Vec3{any(low, high), any(low, high), any(low, high)}; };

    for (int round = 0; round < 150; ++round) {
        const Quat turn = round % 5 == 0 ? Quat() : Euler(anyVector(0, 360));
        const Volume capsule{Volume::Core::Segment, anyVector(-2, 2), turn, {0, any(0, 2), 0}, 0.1f};
        Volume other{Volume::Core::Box, {}, round % 2 ? Euler(anyVector(0, 360)) : Quat(), anyVector(0, 1)};
        if (round % 3 == 0)
            other = {Volume::Core::Segment, {}, other.rotation, {0, 1, 0}, 0.2f};

        float nearest = 100;
        for (int i = -200; i <= 200; ++i) {
            const Vec3 ball = capsule.center + capsule.rotation * capsule.halfSize * (i / 200.0f);
            nearest = std::min(nearest, glm::distance(ball, other.NearestOnCore(ball)));
        }
        ASSERT_NEAR(Separation(capsule, other), nearest - capsule.radius - other.radius, 0.006f) << round;
    }
}

} // namespace Velkor
