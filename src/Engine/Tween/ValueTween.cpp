/*
 * Plays a tween of one property, either a move between two values or a wobble about the start.
 * When it first plays, HandleStarted takes the property over from older tweens and settles both
 * ends; from then on Show turns time into progress, progress into a value, and hands that to the
 * property's setter. A tween that has lost its property sets nothing more.
 */
#include "Engine/Tween/TweenState.h"

namespace Velkor {

void ValueTween::HandleStarted() {
    if (!isStep && !_property.name.empty()) {
        const auto takeOver = [this](TweenState& other) {
            auto* rival = dynamic_cast<ValueTween*>(&other);
            if (rival && rival->IsOlderThan(*this) && rival->HasStarted() && rival->Target() == Target() &&
                rival->_property.name == _property.name)
                TakeOverFrom(*rival);
        };
        // Only a wobble sets its rivals' property, which is game code; otherwise taking over is a mark.
        if (swings > 0)
            ForEachOf(*Target(), takeOver);
        else
            ForEachQuietlyOf(*Target(), takeOver);
    }

    // Read after the takeover, since a wobble may just have put the property where the earlier
    // tween would have ended, and that becomes its centre.
    if (!from)
        from = _property.get();
    if (to.isRotation && !from->isRotation)
        from = Euler(from->As<Vec3>());
    if (isRelative)
        to = to.isRotation ? TweenValue(to.As<Quat>() * from->As<Quat>()) : TweenValue(from->numbers + to.numbers);
}

void ValueTween::TakeOverFrom(ValueTween& earlier) {
    // An endless tween has no last cycle to come to rest in, so it keeps the property.
    if (earlier.cycles < 0 || earlier._hasLostProperty)
        return;
    earlier._hasLostProperty = true;
    // A wobble comes to rest where the one before it would have, so that quick taps leave nothing bent.
    if (swings > 0)
        earlier._property.set(earlier.ValueAt(earlier.ProgressAt(earlier.cycles - 1, 1)));
}

void ValueTween::Show(int64_t cycle, double cycleTime) {
    // A zero duration or an infinite time gives 1, without a division.
    const float t = cycleTime < duration ? static_cast<float>(cycleTime / duration) : 1;
    if (!_hasLostProperty)
        _property.set(ValueAt(ProgressAt(cycle, t)));
}

float ValueTween::ProgressAt(int64_t cycle, float t) const {
    const bool goesBack = cycle % 2 == 1;
    // At t = 0.25 of cycle 1, Yoyo gives 1 - Eased(0.25) and Rewind gives Eased(0.75), which
    // differ unless the ease is symmetric.
    switch (cycleMode) {
    case CycleMode::Restart: break;
    case CycleMode::Yoyo: return goesBack ? 1 - Eased(t) : Eased(t);
    case CycleMode::Incremental: return static_cast<float>(cycle) + Eased(t);
    case CycleMode::Rewind: return Eased(goesBack ? 1 - t : t);
    }
    return Eased(t);
}

TweenValue ValueTween::ValueAt(float progress) const {
    if (swings > 0) {
        const float position = Clamp01(progress) * static_cast<float>(swings);
        const int swing = FloorToInt(position);
        const float t = Evaluate(Ease::InOutSine, position - static_cast<float>(swing));
        return from->numbers + to.numbers * LerpUnclamped(SwingEnd(swing), SwingEnd(swing + 1), t);
    }
    if (progress == 1)
        return to;
    if (to.isRotation)
        return LerpUnclamped(from->As<Quat>(), to.As<Quat>(), progress);
    return LerpUnclamped(from->numbers, to.numbers, progress);
}

Vec4 ValueTween::SwingEnd(int swing) const {
    if (swing <= 0 || swing >= swings)
        return {};
    // With 5 swings the ends are 1, -0.75, 0.5 and -0.25 of the strength.
    const float falloff = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings - 1);
    Vec4 end(swing % 2 == 1 ? falloff : -falloff);
    if (wobbleSeed) {
        // Seeded by the swing, so that each frame finds the same end again.
        RandomStream random(*wobbleSeed + swing);
        for (int axis = 0; axis < 3; ++axis)
            end[axis] *= random.Range(0.4f, 1.0f) * (*wobbleSeed >> axis & 1 ? 1.0f : -1.0f);
    }
    return end;
}

} // namespace Velkor
