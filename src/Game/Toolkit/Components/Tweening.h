/*
 * Holds tween settings in layers, first the shared timing, then a typed start and end, then a
 * vector form that can run them as a position tween.
 */
#pragma once

#include "Engine/Engine.h"

namespace Velkor {

/// Tween descriptions with explicit switches, for records that cannot leave a member out.
namespace Tweening {

struct TweenSettings {
    Ease ease = DefaultEase;
    float duration = 0;
    bool enableCycles = false;
    int cycles = 0;
    CycleMode cycleMode = CycleMode::Restart;
    FIELDS(ease, duration, enableCycles, cycles, cycleMode)
};

template <class T>
struct ValueTweenSettings : TweenSettings {
    bool hasStartValue = false;
    T startValue{};
    T endValue{};
    FIELDS_WITH_BASE(TweenSettings, hasStartValue, startValue, endValue)
};

using FloatTweenSettings = ValueTweenSettings<float>;

struct VectorTweenSettings : ValueTweenSettings<Vec3> {
    Tween RunPosition(SceneObject& target) const {
        // `cycles` counts only with its switch on: a record with 3 cycles and `enableCycles` off
        // plays once.
        const Tween tween =
            Tween::Position(target, endValue, duration, ease).Cycles(enableCycles ? cycles : 1, cycleMode);
        // The switch decides, because a start of zero is a real position and cannot mean "none".
        return hasStartValue ? tween.From(startValue) : tween;
    }
};

} // namespace Tweening

} // namespace Velkor
