#pragma once

#include "Engine/UI/Sprite.h"
#include "Game/Core/CardSystem/CardRarity.h"

namespace Velkor {

/// What abilities, tubes and traps have in common as cards.
struct CardConfig {
    std::string id;
    std::string cardName;
    /// The card's picture.
    Sprite backgroundSprite;
    std::string description;
    CardRarity rarity{};
    /// Can be found only while the VIP membership is active.
    bool isVipItem = false;
    /// The first stage at which it can be found.
    int unlockStage = 0;
    FIELDS(id, cardName, backgroundSprite, description, rarity, isVipItem, unlockStage)
};

} // namespace Velkor
