#pragma once

#include "Engine/Core/Reactive.h"

namespace Velkor {

/// The three upgrade levels of the stage in progress. Only the upgrades' controller sets them.
class IStageProperties {
public:
    virtual ~IStageProperties() = default;

    virtual Reactive<int>& TrapLevel() = 0;
    virtual Reactive<int>& EnemyLevel() = 0;
    virtual Reactive<int>& SpeedLevel() = 0;
};

} // namespace Velkor
