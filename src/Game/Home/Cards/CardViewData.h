#pragma once

#include "Game/Core/CardSystem/CardConfig.h"

namespace Velkor {

/// A card as a tile or the drawer shows it.
struct CardViewData {
    /// The registry's, which lasts for the whole run.
    const Velkor::CardConfig* CardConfig = nullptr;
    int Level = 1;
    int Owned = 0;
    /// The copies and the gold of the next upgrade; -1 at the last level.
    int CardsRequired = 0;
    int UpgradeCost = 0;
    bool CanUpgrade = false;
    bool IsEquipped = false;
};

struct AbilityCardDetailsViewData : CardViewData {
    float Duration = 0, Radius = 0;
};

struct TubeCardDetailsViewData : CardViewData {
    float EnemyRate = 0, EliteEnemyRate = 0;
};

struct TrapCardDetailsViewData : CardViewData {
    int BlobsPerHour = 0, DefensePoints = 0;
};

} // namespace Velkor
