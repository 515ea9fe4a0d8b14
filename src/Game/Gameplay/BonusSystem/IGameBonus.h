#pragma once

#include "Engine/Core/Reactive.h"

namespace Velkor {

class BonusTimer;

/// A bonus that holds for a time.
class IGameBonus {
public:
    virtual ~IGameBonus() = default;

    virtual const Reactive<bool>& IsActive() const = 0;
    /// Null before the first activation, and for a bonus that never expires.
    virtual BonusTimer* Timer() const = 0;
    /// Until that Unix time.
    virtual void ActivateForRealtime(uint64_t endDate) = 0;
    /// For that much play.
    virtual void ActivateForSession(float seconds) = 0;
};

} // namespace Velkor
