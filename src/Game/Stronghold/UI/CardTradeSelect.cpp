/*
 * Lets the player swap owned cards for others of the same rarity. Present fills the owned tiles
 * and shows the drawer; a tap on one raises OnCardSelect, for which the presenter works out the
 * offers and hands them back; a tap on an offer lights the submit button, and submitting starts
 * the trade action. The drawer keeps the two chosen ids and knows nothing of counts or rules,
 * while the presenter owns the sorted card list that both steps share.
 */
#include "Game/Stronghold/UI/CardTradeSelect.h"

#include "Engine/Engine.h"
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/CardSystem/CardConfig.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Meta/PackSystem/CardIdProvider.h"
#include "Game/Stronghold/UI/CardActionReward.h"

namespace Velkor {

REGISTER_COMPONENT(CardTradeSelectDrawer)

void CardTradeSelectDrawer::HandleCreated() {
    // The override replaces the base method, so the base set-up has to be called explicitly.
    BuildingDrawer::HandleCreated();
    // At every show, not only as it becomes active: a show while it slides away finds it still active, and would
    // keep the last choice, hint hidden and trade button lit, over tiles that show nothing picked.
    OnShown.Subscribe(*this, &CardTradeSelectDrawer::ResetChoice);
}

// Back to the first step: nothing chosen, the hint to pick a card visible, submit dead. It leaves
// the tiles alone; Present replaces those before showing the drawer.
void CardTradeSelectDrawer::ResetChoice() {
    _selectedOwnedCard.clear();
    _selectedTradeCard.clear();
    noCardsInfoView->SetActive(false);
    pickCardInfoView->SetActive(true);
    submitButton->SetClickable(false);
}

void CardTradeSelectDrawer::SetBricksLabel(int bricks) {
    bricksLabel->SetText(IntegerExtensions::ToFormattedNumberString2(bricks));
}

TradeCardView& CardTradeSelectDrawer::CreateCardInstance(const TradeCardViewData& card, Ref<SceneObject> parent) {
    // Any rarity other than legendary or epic gets the common template.
    const Template& source = card.Config->rarity == CardRarity::Legendary ? tradeCardTemplateLegendary
                             : card.Config->rarity == CardRarity::Epic    ? tradeCardTemplateEpic
                                                                          : tradeCardTemplateCommon;
    auto& view = Instantiate<TradeCardView>(source, {.parent = parent});
    view.SetView(*card.Config, card.Quantity);
    view.ToggleSelected(false);
    return view;
}

void CardTradeSelectDrawer::SetOwnedCardsView(const std::vector<TradeCardViewData>& cards) {
    ownedCardsRoot->DestroyChildren();
    _ownedCards.clear();
    for (const TradeCardViewData& card : cards) {
        TradeCardView& view = CreateCardInstance(card, ownedCardsRoot);
        // The id is captured by value, because the list belongs to the caller and may be gone by
        // the time of the tap.
        view.OnButtonClick().Subscribe(*this, [this, id = card.Config->id] { SelectOwned(id); });
        _ownedCards.emplace_back(view);
    }
}

// Replaces the offers and settles the hints: the pick hint goes, and the no-cards hint shows
// exactly when the list is empty.
void CardTradeSelectDrawer::SetCardOptionsView(const std::vector<TradeCardViewData>& cards) {
    ClearTradeCardsView();
    pickCardInfoView->SetActive(false);
    for (const TradeCardViewData& card : cards) {
        TradeCardView& view = CreateCardInstance(card, tradeCardsRoot);
        view.OnButtonClick().Subscribe(*this, [this, id = card.Config->id] { SelectTrade(id); });
        _tradeCards.emplace_back(view);
    }
    noCardsInfoView->SetActive(cards.empty());
}

void CardTradeSelectDrawer::ClearTradeCardsView() {
    tradeCardsRoot->DestroyChildren();
    _tradeCards.clear();
}

// Marks the tapped tile and unmarks the others. The former offer is forgotten because it belonged
// to the former card, and so submit stays dead until SelectTrade runs again.
void CardTradeSelectDrawer::SelectOwned(const std::string& cardId) {
    for (const Ref<TradeCardView>& card : _ownedCards)
        if (card)
            card->ToggleSelected(card->CardId() == cardId);
    // Stored before the event is raised, so that a handler asking SelectedOwnedCard gets the new
    // id.
    _selectedOwnedCard = cardId;
    _selectedTradeCard.clear();
    OnCardSelect.Raise(cardId);
    submitButton->SetClickable(false);
}

void CardTradeSelectDrawer::SelectTrade(const std::string& cardId) {
    for (const Ref<TradeCardView>& card : _tradeCards)
        if (card)
            card->ToggleSelected(card->CardId() == cardId);
    _selectedTradeCard = cardId;
    submitButton->SetClickable(true);
}

// Touches only the tile with this id; an id that is not among the tiles changes nothing.
void CardTradeSelectDrawer::UpdateSelectedCardAmount(const std::string& cardId, int tradeAmount, int maxAmount) {
    for (const Ref<TradeCardView>& card : _ownedCards)
        if (card && card->CardId() == cardId)
            card->SetAmountLabel(tradeAmount, maxAmount);
}

void CardTradeSelectDrawer::ResetOwnedCardsView() {
    for (const Ref<TradeCardView>& card : _ownedCards)
        if (card)
            card->ResetView();
}

void CardTradeSelectPresenter::Initialize() {
    _drawer->OnCardSelect.Subscribe(*this, &CardTradeSelectPresenter::OnCardSelected);
    _drawer->OnSubmitClick().Subscribe(*this, &CardTradeSelectPresenter::OnSubmitClick);
    _drawer->OnCloseClick().Subscribe(*this, &CardTradeSelectPresenter::Hide);
    // A tap on the wagon brings its details back, in place of the choice.
    _detailsDrawer->OnShown.Subscribe(*this, [this] {
        if (_drawer->IsShown())
            _drawer->HideDrawer();
    });
}

// A card missing from the deck data counts as zero owned.
int CardTradeSelectPresenter::Owned(const std::string& cardId) {
    const CardData* card = _deck.Data().Cards.TryGet(cardId);
    return card ? card->owned : 0;
}

void CardTradeSelectPresenter::Present() {
    _detailsDrawer->HideDrawer();
    _allCards = _cards.GetAllCardsConfig();
    // Higher rarity values come first, and the stable sort keeps the registry's order within a
    // rarity: values 0, 2, 1, 2 become 2, 2, 1, 0 with the two 2s in their former order.
    // OnCardSelected walks the same list, so the offers follow this order too.
    std::stable_sort(_allCards.begin(), _allCards.end(),
                     [](const CardConfig* a, const CardConfig* b) { return a->rarity > b->rarity; });
    std::vector<TradeCardViewData> owned;
    for (const CardConfig* config : _allCards)
        if (const int count = Owned(config->id); count > 0)
            owned.push_back({config, count});
    _drawer->ClearTradeCardsView();
    _drawer->SetOwnedCardsView(owned);
    // Shown after the tiles are replaced; the show also triggers ResetChoice, which clears the
    // choice of the last visit.
    _drawer->ShowDrawer();
    _drawer->SetBricksLabel(_action.BrickCost());
    // Clamped before the cast, since a negative duration would turn into a huge unsigned number:
    // -1 becomes 18446744073709551615.
    _drawer->SetDurationLabel(TimeUtils::FormatEpoch(static_cast<uint64_t>(std::max(_action.Duration(), 0))));
}

void CardTradeSelectPresenter::Hide() {
    _drawer->HideDrawer();
    _detailsDrawer->ShowDrawer();
}

// Offers the unlocked cards that share the picked card's rarity, without the card itself, each
// with the amount the trade would yield. If more copies are owned than twice MaxCards, the tile
// shows that limit: with MaxCards 5 and 14 owned it reads "10 / 14", while with 10 owned it keeps
// the plain quantity. Relies on Present having filled _allCards.
void CardTradeSelectPresenter::OnCardSelected(const std::string& cardId) {
    const CardConfig& picked = _cards.GetCardConfig(cardId);
    const int received = TradeAction::TradeTerms(Owned(cardId), _action.MaxCards()).received;
    const std::vector<std::string> unlocked = _cardIds.GetAllUnlockedCards();
    std::vector<TradeCardViewData> offered;
    for (const CardConfig* config : _allCards)
        if (config->id != cardId && config->rarity == picked.rarity &&
            std::find(unlocked.begin(), unlocked.end(), config->id) != unlocked.end())
            offered.push_back({config, received});
    // Clears the amount text of the card picked before. It has to come before
    // UpdateSelectedCardAmount, whose text it would otherwise wipe out.
    _drawer->ResetOwnedCardsView();
    _drawer->SetCardOptionsView(offered);
    // In 64 bits, since the remote cap may be as large as an int; below the count the double of it fits one.
    if (const int owned = Owned(cardId); 2 * int64_t{_action.MaxCards()} < owned)
        _drawer->UpdateSelectedCardAmount(cardId, 2 * _action.MaxCards(), owned);
}

void CardTradeSelectPresenter::OnSubmitClick() {
    // The drawer takes taps while it slides away: only one trade, and only when the wagon is free to start it.
    if (!_drawer->IsShown() || _action.ActionState().Value() != BuildingActionState::NotStarted ||
        _action.IsActionStartPrevented().Value())
        return;
    // Copied, because the accessors return references to the drawer's own strings, which
    // ResetChoice clears.
    const std::string ownedId = _drawer->SelectedOwnedCard(), targetId = _drawer->SelectedTradeCard();
    if (ownedId.empty() || targetId.empty())
        return;
    // Worked out again from the present count, which may have changed since the card was picked.
    const TradeAction::Terms terms = TradeAction::TradeTerms(Owned(ownedId), _action.MaxCards());
    // The trade starts before Hide brings the details back, so they return with the action already
    // requested.
    _action.StartActionWithCards({ownedId, terms.given}, {targetId, terms.received});
    Hide();
    _audio.Play(GameAudio::Stronghold::Buildings::TradeWagonActionStart);
}

} // namespace Velkor
