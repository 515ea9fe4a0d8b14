#pragma once

#include "Engine/Inject/Inject.h"

namespace Velkor {

class DeckDataProcessor;
class StrongholdAccessHandler;

/// Sees to it that every run starts with the basic tube in the deck and a real tube equipped.
class TubeDeckFixer : public Service {
    void Initialize() override;

    DeckDataProcessor& _deckDataProcessor = Inject();
};

/// Gives a player without traps the first one when the stronghold opens.
class InitialTrapCardUnlocker : public Service {
    void Initialize() override;

    DeckDataProcessor& _deckDataProcessor = Inject();
    StrongholdAccessHandler& _strongholdAccess = Inject();
};

} // namespace Velkor
