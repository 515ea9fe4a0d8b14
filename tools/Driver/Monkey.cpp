#include "Driver/Monkey.h"

#include "Driver/Finger.h"

namespace Velkor {

void RunMonkey(Playthrough& game, RandomStream& random, double seconds) {
    Finger finger(game);
    const auto anywhere = [&] { return Vec2{random.Value(), random.Value()}; };

    for (const double end = game.Game().clock.realNow + seconds; Time::RealNow() < end;) {
        const std::vector<VisibleControl> controls = ReachableControls();
        const float whim = random.Value();
        if (whim < 0.02f) {
            finger.Back();
        } else if (whim < 0.12f) {
            const Vec2 from = anywhere();
            const Vec2 to = anywhere();
            finger.Drag(from, to, random.Range(0.05f, 0.6f));
        } else if (whim < 0.3f || controls.empty()) {
            finger.Tap(anywhere());
        } else {
            finger.Tap(controls[random.Range(0, static_cast<int>(controls.size()))]);
        }
        // Mostly quicker than any animation, now and then long enough for one to end.
        game.RunFor(random.Value() < 0.9f ? random.Range(0.0f, 0.3f) : random.Range(0.5f, 4.0f));
    }
}

} // namespace Velkor
