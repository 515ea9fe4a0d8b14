/*
 * Gives three timed building actions their own level parameters, start conditions and rewards.
 * Each action reads its parameters for a level, hands the shared part to SetParameters and keeps
 * its own number, which its claim or its trade terms use later. Claims run the base ClaimReward
 * first and then pay out. A trade spans two calls: the start takes cards from the deck and writes
 * both sides into the stronghold data, and the claim reads the owed card back from there. The lab
 * keeps no such record, since it draws its cards at the claim.
 */
#include "Game/Stronghold/Actions/BuildingActions.h"

#include "Engine/Engine.h"
#include "Game/Core/CardSystem/AbilityConfig.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/CardSystem/CardIdentifier.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Stronghold/UI/CardActionReward.h"
#include "Game/Toolkit/Popups/IToastPresenter.h"

namespace Velkor {

namespace {

constexpr float NoAbilityCardsToastSeconds = 1.0f;

} // namespace

void BankAction::UpdateActionParameters(int level) {
    const BankActionParams params = _settings.GetActionParams(level);
    SetParameters(params);
    _taxIncome = params.TaxIncome;
}

void BankAction::ClaimReward() {
    BuildingAction::ClaimReward();
    _player.AddGold(LargeNumber(_taxIncome));
    _player.Process();
}

// With 5 owned and a limit of 10, 3 come back and 5 go, since the doubled 6 is cut to what is
// owned. With 20 owned and a limit of 4, 4 come back and 8 go. With none owned both are 0.
TradeAction::Terms TradeAction::TradeTerms(int owned, int maxCards) {
    // In 64 bits, since a save may own as many copies as an int holds.
    const int64_t received = std::min<int64_t>(maxCards, (int64_t{owned} + 1) / 2);
    return {.given = static_cast<int>(std::min<int64_t>(2 * received, owned)), .received = static_cast<int>(received)};
}

void TradeAction::UpdateActionParameters(int level) {
    const TradeWagonActionParams params = _settings.GetActionParams(level);
    SetParameters(params);
    _maxCards = params.MaxCards;
}

void TradeAction::StartActionWithCards(const TradeCardData& ownedCard, const TradeCardData& tradedCard) {
    // What is taken from the deck is owed back, so nothing is taken unless the trade can start.
    if (!CanStartAction())
        return;
    // The record holds both cards, since the claim may come in a later visit and pays from this
    // record alone.
    TradeActionCardData& trade = _stronghold.Data().tradeActionCardData;
    trade.lastActionOwnedCard = ownedCard;
    trade.lastActionTargetCard = tradedCard;
    _deck.RemoveCards(ownedCard.cardId.value_or(""), ownedCard.quantity);
    _deck.Process();
    StartAction();
    _signalBus.Fire(CardTradeStartedSignal{ownedCard.cardId.value_or(""), tradedCard.cardId.value_or("")});
}

void TradeAction::ClaimReward() {
    // The claim empties the record: take the card first.
    const std::optional<TradeCardData> target = _stronghold.Data().tradeActionCardData.lastActionTargetCard;
    BuildingAction::ClaimReward();
    if (target)
        _deck.AddAnyCard(target->cardId.value_or(""), target->quantity);
    _stronghold.Data().tradeActionCardData.Clear();
    _deck.Process();
    _stronghold.Process();
}

void AbilityLabAction::UpdateActionParameters(int level) {
    const AbilityLabActionParams params = _settings.GetActionParams(level);
    SetParameters(params);
    _cardCount = params.CardCount;
}

// Looks only at the card ids in the deck, not at their quantities or rarities. Without an ability
// card the base start is never reached, so the action stays as it was.
void AbilityLabAction::StartAction() {
    const auto& cards = _deck.Data().Cards;
    const bool hasAbility = std::any_of(cards.begin(), cards.end(), [](const auto& card) {
        return CardIdentifier::GetCardType(card.first) == CardType::Ability;
    });
    if (!hasAbility) {
        _toast.ShowMessage("You don't have any ability cards!", NoAbilityCardsToastSeconds);
        return;
    }
    BuildingAction::StartAction();
}

void AbilityLabAction::ClaimReward() {
    BuildingAction::ClaimReward();
    const std::vector<CardRewardData> rewards = CreateCardRewards();
    for (const CardRewardData& reward : rewards)
        _deck.AddCard(reward.Config->id, reward.Quantity);
    _rewardPresenter.Present("Cards Transmuted", rewards);
    _deck.Process();
}

// The legendary test must come first, because the epic threshold covers its range too. With
// thresholds of 0.1 and 0.4, a draw of 0.05 is legendary, 0.3 is epic and 0.4 is already common,
// since both comparisons are strict.
CardRarity AbilityLabAction::ResolveRewardRarity(float draw, const AbilityLabActionSettings& settings) {
    if (draw < settings.legendaryChance)
        return CardRarity::Legendary;
    if (draw < settings.epicChance)
        return CardRarity::Epic;
    return CardRarity::Common;
}

// One rarity is drawn for the whole reward, and then up to two different cards within it. The
// quantities add up to the card count whenever at least one candidate is found; with none the list
// is empty.
std::vector<CardRewardData> AbilityLabAction::CreateCardRewards() {
    // The upper bound is left out, so this gives 1 or 2.
    const int count = Random::Range(1, 3);
    int remaining = _cardCount;
    std::vector<std::string> candidates =
        GetOwnedAbilityCards(ResolveRewardRarity(Random::Range(0.0f, 1.0f), _settings));
    const int picks = std::min(count, static_cast<int>(candidates.size()));

    std::vector<CardRewardData> rewards;
    for (int i = picks; i >= 1; --i) {
        const int index = Random::Range(0, static_cast<int>(candidates.size()));
        const std::string id = candidates[static_cast<size_t>(index)];
        // A drawn card leaves the candidates, so one reward never names the same card twice.
        candidates.erase(candidates.begin() + index);
        const CardConfig& config = _abilities.GetCardConfig(id);
        int share = static_cast<int>(std::floor(Random::Range(0.25f, 0.75f) * static_cast<float>(_cardCount)));
        if (picks == 1)
            share = _cardCount;
        // The last pick takes whatever is left, so rounding down loses nothing. With 10 cards and
        // two picks, a factor of 0.5 gives the first card 5 and the second the other 5; a factor
        // of 0.25 gives 2 and 8.
        const int amount = std::min(i == 1 ? remaining : share, remaining);
        rewards.push_back({&config, amount});
        remaining -= amount;
    }
    return rewards;
}

std::vector<std::string> AbilityLabAction::GetOwnedAbilityCards(CardRarity rarity) {
    // Takes the first rarity in the order that has any cards. The order only goes down, so a
    // legendary draw may end in common cards but an epic one never rises.
    const auto firstWithCards = [this](std::initializer_list<CardRarity> order) {
        std::vector<std::string> cards;
        for (const CardRarity each : order)
            if (!(cards = GetOwnedAbilityCardsByRarity(each)).empty())
                break;
        return cards;
    };
    switch (rarity) {
    case CardRarity::Legendary: return firstWithCards({CardRarity::Legendary, CardRarity::Epic, CardRarity::Common});
    case CardRarity::Epic: return firstWithCards({CardRarity::Epic, CardRarity::Common});
    case CardRarity::Common: break;
    }
    return GetOwnedAbilityCardsByRarity(CardRarity::Common);
}

std::vector<std::string> AbilityLabAction::GetOwnedAbilityCardsByRarity(CardRarity rarity) {
    std::vector<std::string> cards;
    for (const auto& [id, card] : _deck.Data().Cards) {
        if (CardIdentifier::GetCardType(id) != CardType::Ability)
            continue;
        // A deck may hold an id that the registry has no config for; such a card is passed over,
        // so later lookups by id find their config.
        if (const AbilityConfig* config = _abilities.FindCardConfig(id); config && config->rarity == rarity)
            cards.push_back(id);
    }
    return cards;
}

} // namespace Velkor
