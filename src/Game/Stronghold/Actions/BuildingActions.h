#pragma once

#include "Game/Core/CardSystem/CardRarity.h"
#include "Game/Stronghold/Actions/BuildingAction.h"

namespace Velkor {

struct AbilityConfig;
class DeckDataProcessor;
class IToastPresenter;
class PlayerDataProcessor;
class CardActionRewardPresenter;
struct CardConfig;
template <class TCard>
class CardConfigRegistry;

/// The central bank collects its tax in gold.
class BankAction : public BuildingAction {
public:
    int TaxIncome() const { return _taxIncome; }
    void ClaimReward() override;

protected:
    void UpdateActionParameters(int level) override;

private:
    const CentralBankActionSettings& _settings = Inject();
    PlayerDataProcessor& _player = Inject();
    int _taxIncome = 0;
};

/// The trade wagon takes copies of one card at the start and brings fewer of another at the claim.
class TradeAction : public BuildingAction {
public:
    /// Two copies go for each one that comes back; an odd last copy counts whole, and no more go than are owned.
    struct Terms {
        int given = 0, received = 0;
    };
    static Terms TradeTerms(int owned, int maxCards);

    int MaxCards() const { return _maxCards; }
    /// The only way a trade starts; the panel offers it only while a start is allowed.
    void StartActionWithCards(const TradeCardData& ownedCard, const TradeCardData& tradedCard);
    void ClaimReward() override;

protected:
    void UpdateActionParameters(int level) override;

private:
    const TradeWagonActionSettings& _settings = Inject();
    DeckDataProcessor& _deck = Inject();
    int _maxCards = 0;
};

/// A card of a reward, and how many.
struct CardRewardData {
    const CardConfig* Config = nullptr;
    int Quantity = 0;
};

/// The ability lab hands out copies of one or two ability cards that the player has, drawn by rarity.
class AbilityLabAction : public BuildingAction {
public:
    int CardCount() const { return _cardCount; }
    void StartAction() override;
    void ClaimReward() override;

    /// A draw in [0, 1] against the two thresholds: the epic one includes the legendary share.
    static CardRarity ResolveRewardRarity(float draw, const AbilityLabActionSettings& settings);
    std::vector<CardRewardData> CreateCardRewards();

protected:
    void UpdateActionParameters(int level) override;

private:
    std::vector<std::string> GetOwnedAbilityCards(CardRarity rarity);
    std::vector<std::string> GetOwnedAbilityCardsByRarity(CardRarity rarity);

    const AbilityLabActionSettings& _settings = Inject();
    CardConfigRegistry<AbilityConfig>& _abilities = Inject();
    DeckDataProcessor& _deck = Inject();
    CardActionRewardPresenter& _rewardPresenter = Inject();
    IToastPresenter& _toast = Inject();
    int _cardCount = 0;
};

} // namespace Velkor
