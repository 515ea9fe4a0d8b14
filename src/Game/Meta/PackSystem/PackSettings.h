#pragma once

#include "Engine/Data/Codecs.h"
#include "Game/Core/CardSystem/CardRarity.h"

namespace Velkor {

/// Each chance is also the weight with which a card of that rarity attracts the pack's spare copies.
struct PackConfig {
    int goldCost = 0;
    int unlockStage = 0;
    float commonChance = 0;
    /// Includes the legendary chance: one roll is held against both.
    float epicChance = 0;
    float legendaryChance = 0;
    FIELDS_SNAKE_CASE(goldCost, unlockStage, commonChance, epicChance, legendaryChance)
    void Check() const;
};

/// The remote record "pack_settings". A pack that it leaves out is not made free: it keeps what it had.
struct PackSettings {
    float tubeCardChance = 0;
    std::optional<PackConfig> commonPack;
    std::optional<PackConfig> epicPack;
    std::optional<PackConfig> legendaryPack;
    FIELDS_SNAKE_CASE(tubeCardChance, commonPack, epicPack, legendaryPack)
    void Check() const;
};

/// The parameter of the pack-opening scene.
struct PackOpenSettings {
    CardRarity PackRarity{};
};

/// One line of what a pack held.
struct UnpackedCardData {
    std::string Id;
    int Quantity = 0;
    CardRarity Rarity{};

    bool operator==(const UnpackedCardData&) const = default;
};

} // namespace Velkor
