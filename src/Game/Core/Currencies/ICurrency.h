#pragma once

#include "Engine/Core/Event.h"

namespace Velkor {

/// A currency as counters and effects see it.
template <class T>
class ICurrency {
public:
    using Amount = T;

    virtual ~ICurrency() = default;

    /// The amount to show: what is stored, less what is still in the air.
    virtual T Value() const = 0;
    /// The part of what was just credited whose coins have yet to arrive.
    virtual void SetMinusAmount(T amount) = 0;

    Event<T> OnValueChange;
};

} // namespace Velkor
