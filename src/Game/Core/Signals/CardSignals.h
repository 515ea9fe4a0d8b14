#pragma once

#include "Game/Core/CardSystem/CardRarity.h"

#include <string>

namespace Velkor {

struct PackOpenSignal {
    CardRarity PackType{};
};

/// A pack holds a card that the deck does not have yet.
struct CardFindSignal {
    std::string Id;
};

/// Copies have been added to the deck.
struct CardCollectSignal {
    std::string Id;
    int Quantity = 0;
};

struct CardUpgradeSignal {
    std::string Id;
    int Level = 0;
};

} // namespace Velkor
