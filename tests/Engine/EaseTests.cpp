/*
 * Holds the easing curves to their ends, to a limit on how far they move in a thousandth, and to
 * known values.
 */
#include "Engine/Tween/Ease.h"

namespace Velkor {

TEST(Ease, EveryCurveRunsUnbrokenFromZeroToOne) {
    for (int index = 0; index <= static_cast<int>(Ease::OutFlash); ++index) {
        const auto ease = static_cast<Ease>(index);
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        // The last pair compares 0.999 with 1, so a jump just before the end fails too.
        for (float step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(ease, step / 1000), Evaluate(ease, (step + 1) / 1000), 0.07f) << index << " " << step;
    }
}

TEST(Ease, MatchesTheStandardCurves) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::OutQuad, 0.4375f},  {Ease::InOutSine, 0.14645f}, {Ease::OutQuint, 0.7627f},
        {Ease::OutExpo, 0.82322f}, {Ease::InCirc, 0.03175f},    {Ease::InBack, -0.06414f},
        {Ease::OutBack, 0.81741f}, {Ease::OutBounce, 0.47266f}, {Ease::InOutQuart, 0.03125f},
    };
    for (const auto& [ease, value] : atAQuarter)
        EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-4f) << static_cast<int>(ease);
    // Worked by hand, with 0.5 - 1 = -0.5: 1 + 5 * -0.125 + 4 * 0.25 = 1.375.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, {.overshoot = 4}), 1.375f, 1e-5f);
}

} // namespace Velkor
