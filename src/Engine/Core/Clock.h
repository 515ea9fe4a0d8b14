#pragma once

#include "Engine/Core/Standard.h"

namespace Velkor {

/// A runtime's clocks, in seconds. Game code reads them through `Time`.
struct Clock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    /// Game time that the physics steps have yet to cover.
    double unstepped = 0;

    /// When set, the wall clock starts there and follows the frames; otherwise it is the machine's.
    std::optional<double> simulatedStart;
    /// Added to the wall clock, as when a player changes the date.
    double wallShift = 0;
    /// Seconds east of Greenwich; the machine's zone when empty.
    std::optional<int> utcOffset;
};

namespace Time {

inline constexpr float FixedStep = 0.02f;

/// Scaled game time since the start; inside a physics step, at the end of the step.
double Now();
/// Scaled length of this frame; inside a physics step, of the step.
float Delta();
double RealNow();
float RealDelta();
int64_t FrameCount();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// How far the frame lies between the last physics step and the next, from 0 to 1.
float StepFraction();

/// The wall clock, in seconds since the Unix epoch. It can jump either way.
double UnixNow();
/// Seconds by which local time is ahead of UTC at that moment.
int UtcOffsetAt(int64_t unixSeconds);

} // namespace Time
} // namespace Velkor
