#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Meta/PackSystem/PackSettings.h"

namespace Velkor {

class CardIdProvider;
class DeckDataProcessor;
class ISceneLoader;
class PackAccessHandler;

class ICardPack {
public:
    virtual ~ICardPack() = default;

    virtual CardRarity PackRarity() const = 0;
    virtual int Owned() const = 0;
    /// The price when none is owned.
    virtual int GoldCost() const = 0;

    /// Takes a pack, or else its price without asking whether it is there, and adds its cards to the deck. All is
    /// saved when it returns. With no card to find, it takes nothing and gives nothing.
    virtual std::vector<UnpackedCardData> Open() = 0;
    /// Takes every owned pack, of which at most `mostDraws` are drawn and counted as opened; the others give the same
    /// cards again in proportion, so that no count costs more. The lines as they come, unmerged.
    virtual std::vector<UnpackedCardData> OpenAll(int mostDraws) = 0;
    virtual void NavigateToOpening() = 0;
};

class CardPack : public ICardPack {
public:
    CardRarity PackRarity() const override { return _rarity; }
    int Owned() const override { return _playerDataProcessor.Data().*_owned; }
    int GoldCost() const override;
    /// How many copies it holds.
    int CardSize() const { return _cardSize; }

    std::vector<UnpackedCardData> Open() override;
    std::vector<UnpackedCardData> OpenAll(int mostDraws) override;
    void NavigateToOpening() override;

protected:
    CardPack(CardRarity rarity, int cardSize, int PlayerData::* owned)
        : _rarity(rarity), _cardSize(cardSize), _owned(owned) {}

private:
    std::vector<UnpackedCardData> Draw() const;
    void DeductPack();

    CardRarity _rarity;
    int _cardSize;
    int PlayerData::* _owned;

    PlayerDataProcessor& _playerDataProcessor = Inject();
    DeckDataProcessor& _deckDataProcessor = Inject();
    PackAccessHandler& _packAccess = Inject();
    CardIdProvider& _cardIdProvider = Inject();
    ISceneLoader& _sceneLoader = Inject();
    SignalBus& _signalBus = Inject();
};

class CommonCardPack : public CardPack {
public:
    CommonCardPack() : CardPack(CardRarity::Common, 10, &PlayerData::commonPacks) {}
};

class EpicCardPack : public CardPack {
public:
    EpicCardPack() : CardPack(CardRarity::Epic, 50, &PlayerData::epicPacks) {}
};

class LegendaryCardPack : public CardPack {
public:
    LegendaryCardPack() : CardPack(CardRarity::Legendary, 100, &PlayerData::legendaryPacks) {}
};

/// Binds the three packs as `ICardPack` too, from common to legendary.
struct PackSystemInstaller {
    static void Install(Container& container);
};

} // namespace Velkor
