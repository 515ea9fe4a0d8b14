#pragma once

#include "Engine/Engine.h"
#include "Game/Meta/PackSystem/PackSettings.h"

namespace Velkor {
class ICardPack;
}

namespace Velkor::PackOpen {

class PackOpenInputHandler;

/// Turns the click into an opening. Nothing is paid, drawn or saved until the pack bursts.
class PackOpenController : public Service {
public:
    struct Settings {
        /// What one open-all draws at most; any more packs give the same cards again in proportion.
        int mostPacksAtOnce = 100;
        FIELDS(mostPacksAtOnce)
    };

    /// At the click.
    Event<> OnPackOpen;
    /// At the burst, when the cards are in the deck already. Several packs give one line a card, the rarest first.
    Event<const std::vector<UnpackedCardData>&> OnCardsUnpacked;

private:
    void Initialize() override;
    void OnPackOpenClick();
    void OpenAllPacks();
    Task Unpack();
    Task UnpackAll();

    const Settings& _settings = Inject();
    ICardPack& _cardPack = Inject();
    PackOpenInputHandler& _packOpenInputHandler = Inject();
};

} // namespace Velkor::PackOpen
