#pragma once

#include "Game/Gameplay/BonusSystem/GameBonus.h"

namespace Velkor {

// Both start inactive in every level and are never saved: an offer runs one for a minute of play.

/// The base ignores every strike.
class BaseShieldBonus final : public GameBonus {};

/// The turrets hit harder.
class SupplyBoostBonus final : public GameBonus {};

namespace ZombieOutbreak {

struct BonusInstaller {
    static void Install(Container& container);
};

} // namespace ZombieOutbreak
} // namespace Velkor
