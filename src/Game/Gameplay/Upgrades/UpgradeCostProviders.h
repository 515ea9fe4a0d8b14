#pragma once

#include "Engine/Core/LargeNumber.h"

namespace Velkor {

// Each gives the blobs that the next level of its upgrade costs.

class ITrapUpgradeCostProvider {
public:
    virtual ~ITrapUpgradeCostProvider() = default;
    virtual LargeNumber GetTrapCost() = 0;
};

class ISpeedUpgradeCostProvider {
public:
    virtual ~ISpeedUpgradeCostProvider() = default;
    virtual LargeNumber GetSpeedCost() = 0;
};

class IEnemyUpgradeCostProvider {
public:
    virtual ~IEnemyUpgradeCostProvider() = default;
    virtual LargeNumber GetEnemyCost() = 0;
};

} // namespace Velkor
