#pragma once

#include "Engine/Core/Event.h"

namespace Velkor {

/// The first stages, in which no ad is shown or offered.
class IGracePeriod {
public:
    virtual ~IGracePeriod() = default;

    virtual bool IsOnGrace() = 0;

    /// At most once, and only in a run that began in grace.
    Event<> OnGraceEnded;
};

} // namespace Velkor
