/*
 * Opens packs by drawing the cards first, then taking the pack or its price, and last adding the
 * cards to the deck. Stock and gold are in the player record and cards in the deck record, so each
 * is saved on its own. Opening many packs repeats the single opening up to a limit and scales what
 * those draws gave for the rest.
 */
#include "Game/Meta/PackSystem/CardPack.h"

#include "Game/Core/CardSystem/CardIdentifier.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Core/Signals/CardSignals.h"
#include "Game/Meta/PackSystem/CardIdProvider.h"
#include "Game/Meta/PackSystem/PackAccessHandler.h"
#include "Game/Meta/PackSystem/PackAutoOpenHandler.h"
#include "Game/Meta/PackSystem/PackDraw.h"

namespace Velkor {
namespace {

/// Enough for the upgrade that the card tutorial asks for.
constexpr int FirstFastTubes = 8;

} // namespace

int CardPack::GoldCost() const {
    return _packAccess.GetPackConfig(_rarity).goldCost;
}

std::vector<UnpackedCardData> CardPack::Open() {
    const std::vector<UnpackedCardData> cards = Draw();
    if (cards.empty())
        return cards;

    DeductPack();
    // Runs before the cards are added, since it needs the deck as it was to tell which are new.
    for (const UnpackedCardData& card : cards)
        if (!_deckDataProcessor.Data().Cards.contains(card.Id))
            _signalBus.Fire(CardFindSignal{card.Id});
    for (const UnpackedCardData& card : cards)
        _deckDataProcessor.AddAnyCard(card.Id, card.Quantity);
    _deckDataProcessor.Process();
    _signalBus.Fire(PackOpenSignal{_rarity});
    return cards;
}

std::vector<UnpackedCardData> CardPack::OpenAll(int mostDraws) {
    std::vector<UnpackedCardData> lines;
    int draws = 0;
    // Stops when the stock is empty, because Open would go on to charge gold.
    for (; draws < mostDraws && Owned() > 0; ++draws) {
        const std::vector<UnpackedCardData> drawn = Open();
        if (drawn.empty())
            return lines;
        lines.insert(lines.end(), drawn.begin(), drawn.end());
    }
    const int rest = Owned();
    // Without a draw there is nothing to scale and the division below would be by zero, so the
    // packs stay in stock.
    if (rest <= 0 || draws == 0)
        return lines;

    const std::vector<UnpackedCardData> drawn = MergeLines(lines);
    for (const UnpackedCardData& line : drawn) {
        // If 3 draws gave 12 copies and 7 packs remain, this adds 12 * 7 / 3 = 28. The product is
        // a double, so a huge stock is clamped rather than overflowing an int.
        const int quantity = ClampTo<int>(static_cast<double>(line.Quantity) * rest / draws);
        _deckDataProcessor.AddAnyCard(line.Id, quantity);
        lines.push_back({line.Id, quantity, line.Rarity});
    }
    _playerDataProcessor.Data().*_owned = 0;
    _playerDataProcessor.Process();
    _deckDataProcessor.Process();
    return lines;
}

std::vector<UnpackedCardData> CardPack::Draw() const {
    // Until the deck has the fast tube, a pack of any rarity has fixed contents: 8 fast tubes and
    // 2 basic ones in a pack of 10, or 42 basic ones in a pack of 50.
    if (!_deckDataProcessor.Data().Cards.contains(CardIdentifier::FastTube))
        return {{CardIdentifier::FastTube, FirstFastTubes, CardRarity::Common},
                {CardIdentifier::BasicTube, _cardSize - FirstFastTubes, CardRarity::Common}};
    return DrawPack(_rarity, _cardSize, _packAccess.GetPackConfig(_rarity), _cardIdProvider.FindableCards());
}

void CardPack::DeductPack() {
    if (Owned() > 0)
        --(_playerDataProcessor.Data().*_owned);
    else
        _playerDataProcessor.RemoveGold(GoldCost());
    _playerDataProcessor.Process();
}

void CardPack::NavigateToOpening() {
    // Captures the rarity by value, so the binding does not depend on this pack when it runs.
    _sceneLoader.LoadScene(GameScene::PackOpen,
                           [rarity = _rarity](Container& scene) { scene.BindValue(PackOpenSettings{rarity}); });
}

void PackSystemInstaller::Install(Container& container) {
    container.Bind<PackAccessHandler>();
    // PackAutoOpenHandler opens the first pack in stock, so its lowest-first rule rests on the
    // order of these three.
    container.Bind<CommonCardPack>().As<ICardPack>();
    container.Bind<EpicCardPack>().As<ICardPack>();
    container.Bind<LegendaryCardPack>().As<ICardPack>();
    container.Bind<PackAutoOpenHandler>().As<IHomeLaunchTrigger>();
}

} // namespace Velkor
