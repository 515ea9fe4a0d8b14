#pragma once

#include "Engine/Core/Clock.h"

namespace Velkor {

/// Thins out something that can come in bursts, such as a sound for each coin.
class RateLimit {
public:
    /// True when more than `seconds` of game time have passed since it last was.
    bool Allows(float seconds) {
        if (Time::Now() - _lastTime <= seconds)
            return false;
        _lastTime = Time::Now();
        return true;
    }

private:
    double _lastTime = 0;
};

} // namespace Velkor
