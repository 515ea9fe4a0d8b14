/*
 * Answers questions about time from the current runtime's clock, looked up on every call; apart
 * from the scale, nothing here changes it.
 */
#include "Engine/Core/Clock.h"

#include "Engine/Core/Runtime.h"

#include <chrono>
#include <ctime>

namespace Velkor::Time {
namespace {

Clock& Current() {
    return Runtime::Current().clock;
}

} // namespace

double Now() {
    return Current().now;
}

float Delta() {
    return Current().delta;
}

double RealNow() {
    return Current().realNow;
}

float RealDelta() {
    return Current().realDelta;
}

int64_t FrameCount() {
    return Current().frame;
}

float Scale() {
    return Current().scale;
}

void SetScale(float scale) {
    // A negative scale and NaN both fail the comparison and become 0.
    Current().scale = scale > 0 ? scale : 0;
}

float StepFraction() {
    // With 0.005 seconds unstepped this is 0.25; a backlog of a whole step or more gives 1.
    return Clamp01(static_cast<float>(Current().unstepped / FixedStep));
}

double UnixNow() {
    const Clock& clock = Current();
    if (clock.simulatedStart)
        return *clock.simulatedStart + clock.realNow + clock.wallShift;
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return sinceEpoch.count() + clock.wallShift;
}

int UtcOffsetAt(int64_t unixSeconds) {
    if (Current().utcOffset)
        return *Current().utcOffset;
    const std::time_t moment = unixSeconds;
    std::tm local{};
    // `tm_gmtoff` includes summer time at that moment; a moment that cannot be converted counts as
    // UTC.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

} // namespace Velkor::Time
