#pragma once

#include "Engine/Core/Reactive.h"

namespace Velkor {

class IDamageStat {
public:
    virtual ~IDamageStat() = default;

    /// The health that one hit of a trap takes.
    virtual const Reactive<int>& Damage() = 0;
};

class IBrickBoostStat {
public:
    virtual ~IBrickBoostStat() = default;

    virtual const Reactive<float>& BrickBoostMultiplier() = 0;
};

/// The permanent skills as the numbers that a level uses. All are 0 until the level starts.
class PlayerStats final : public IDamageStat, public IBrickBoostStat {
public:
    Reactive<int>& Damage() override { return _damage; }
    /// Below 1 counts as 1.
    Reactive<float>& IncomeMultiplier() { return _incomeMultiplier; }
    /// The enemies' speed factor right after a tap.
    Reactive<float>& ClickSpeedMultiplier() { return _clickSpeedMultiplier; }
    Reactive<float>& Luck() { return _luck; }
    /// Added to the tier of every regular enemy.
    Reactive<int>& EnemyLevelIncrease() { return _enemyLevelIncrease; }
    Reactive<float>& BrickBoostMultiplier() override { return _brickBoostMultiplier; }

private:
    Reactive<int> _damage, _enemyLevelIncrease;
    Reactive<float> _incomeMultiplier, _clickSpeedMultiplier, _luck, _brickBoostMultiplier;
};

} // namespace Velkor
