/*
 * Connects the action panels of the bank, the ability lab and the trade building to the actions
 * behind them. The containers only display values and switch controls, while the presenters listen
 * to the action, the bricks and the building and redraw the panel on a change. A shared presenter
 * template holds the common wiring, and the three presenters add their own rewards, sounds and
 * effects to it. Clicks travel the other way, from the container through the presenter to the
 * action. A claim may clear what the action holds, so the rewards to show are read before it.
 */
#include "Game/Stronghold/UI/ActionPanels.h"

#include "Engine/Engine.h"
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/CardSystem/CardConfig.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Core/Utils/ScreenUtils.h"
#include "Game/Stronghold/UI/CardActionReward.h"
#include "Game/Stronghold/UI/CardTradeSelect.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"

namespace Velkor {

REGISTER_COMPONENT(BuildingActionContainer)
REGISTER_COMPONENT(BankActionContainer)
REGISTER_COMPONENT(AbilityLabActionContainer)
REGISTER_COMPONENT(TradeActionContainer)

using IntegerExtensions::ToFormattedNumberString2;

namespace {

/// Gold flies from the left of the centre and stars from the right.
constexpr float BankParticlesSideOffset = 200;

} // namespace

void BuildingActionContainer::SetBrickCost(int bricks) {
    brickCostLabel->SetText(ToFormattedNumberString2(bricks));
}

void BuildingActionContainer::SetTimeCost(uint64_t seconds) {
    timeCostLabel->SetText(TimeUtils::FormatEpoch(seconds));
}

void BuildingActionContainer::SetXpReward(int xp) {
    xpRewardLabel->SetText(ToFormattedNumberString2(xp));
}

// The three tests exclude one another, so at most one of timer, claim button and start button is
// visible: an ongoing action shows the timer and hides both buttons.
void BuildingActionContainer::UpdateState(BuildingActionState state) {
    actionTimerView->Object().SetActive(state == BuildingActionState::Ongoing);
    claimButton->Object().SetActive(state == BuildingActionState::Complete);
    startActionButton->Object().SetActive(state == BuildingActionState::NotStarted);
}

void BankActionContainer::SetGoldRewardView(int gold) {
    goldLabel->SetText(ToFormattedNumberString2(gold));
}

// Both configs must be non-null, since they are dereferenced here;
// TradeActionPresenter::UpdateView checks them first.
void TradeActionContainer::SetTradingCardsView(const TradeCardViewData& owned, const TradeCardViewData& trading) {
    cardsView->SetActive(true);
    // This runs again on later updates of the panel, so the old cards have to go first or new ones
    // would pile up under the roots.
    firstCardRoot->DestroyChildren();
    secondCardRoot->DestroyChildren();
    Instantiate<CardRewardView>(GetCardRewardView(owned.Config->rarity), {.parent = firstCardRoot})
        .SetView(*owned.Config, owned.Quantity);
    Instantiate<CardRewardView>(GetCardRewardView(trading.Config->rarity), {.parent = secondCardRoot})
        .SetView(*trading.Config, trading.Quantity);
}

// Returns a reference to one of the container's own templates, so nothing is copied. A new rarity
// needs a case here, as a value outside the three throws.
const Template& TradeActionContainer::GetCardRewardView(CardRarity rarity) const {
    switch (rarity) {
    case CardRarity::Common: return cardRewardViewCommon;
    case CardRarity::Epic: return cardRewardViewEpic;
    case CardRarity::Legendary: return cardRewardViewLegendary;
    }
    throw std::out_of_range("card rarity");
}

// Connects the controls to the action and subscribes to whatever can change the panel. Bricks, a
// prevented start and the building's own state all decide whether the start button works, so a
// change in one of them has to lead to UpdateView.
template <class TAction, class TView>
void BuildingActionPresenter<TAction, TView>::Initialize() {
    ActionContainer->TimerView().Bind(Action.Timer());
    ActionContainer->TimerView().OnSkipTimerClick().Subscribe(*this, [this] { _skip.SkipAction(); });
    ActionContainer->StartActionButton().OnClicked.Subscribe(*this, [this] { OnStartActionClick(); });
    ActionContainer->OnClaimClick().Subscribe(*this, [this] { ClaimReward(); });
    Bricks.OnValueChange.Subscribe(*this, [this] { UpdateView(); });
    Action.ActionState().Subscribe(*this, [this] { UpdateView(); });
    _prevention.IsActionStartPrevented().Changed().Subscribe(*this, [this] { UpdateView(); });
    // The finished building's view comes when the site is built.
    _views.OnViewCreated().Subscribe(*this, [this] { UpdateView(); });
}

// Reads everything afresh instead of taking the changed value as an argument, so the events may
// come in whatever order and repeated calls do no harm.
template <class TAction, class TView>
void BuildingActionPresenter<TAction, TView>::UpdateView() {
    ActionContainer->UpdateState(Action.ActionState().Value());
    ActionContainer->SetBrickCost(Action.BrickCost());
    // A negative duration is raised to zero before the cast, because as an unsigned number -1
    // would become an enormous time.
    ActionContainer->SetTimeCost(static_cast<uint64_t>(std::max(Action.Duration(), 0)));
    ActionContainer->SetXpReward(Action.XpReward());
    // A site's drawer opens too, but its action waits for the building.
    ActionContainer->StartActionButton().SetClickable(Bricks.Value() >= Action.BrickCost() &&
                                                      !_prevention.IsActionStartPrevented().Value() &&
                                                      _access.IsBuildingUnlocked());
}

// The template's bodies above are visible in this source file alone, so a presenter for another
// action needs its own instantiation here, or linking fails.
template class BuildingActionPresenter<BankAction, BankActionContainer>;
template class BuildingActionPresenter<AbilityLabAction, AbilityLabActionContainer>;
template class BuildingActionPresenter<TradeAction, TradeActionContainer>;

void BankActionPresenter::UpdateView() {
    BuildingActionPresenter::UpdateView();
    ActionContainer->SetGoldRewardView(Action.TaxIncome());
}

// The shared start runs first and the sound follows it.
void BankActionPresenter::OnStartActionClick() {
    BuildingActionPresenter::OnStartActionClick();
    _audio.Play(GameAudio::Stronghold::Buildings::BankActionStart);
}

void BankActionPresenter::ClaimReward() {
    // A click that arrives when the action is not complete, such as a second one after the claim,
    // gives no reward and no effects.
    if (Action.ActionState().Value() != BuildingActionState::Complete)
        return;
    // The amounts are taken before the claim, which may change what the action reports, so the
    // particles show what was really claimed.
    const int gold = Action.TaxIncome(), xp = Action.XpReward();
    BuildingActionPresenter::ClaimReward();
    const Vec2 centre = ScreenUtils::GetCenterPosition();
    // The counter holds the taxes back and counts up as their coins land, rather than showing them at once and taking
    // them away again as the first coin arrives.
    _goldParticle.SetMinusAmount(LargeNumber(gold));
    // The two streams start 200 units to either side of the screen's centre, so gold and stars do
    // not cover each other.
    _goldParticle.EmitParticles(centre - Vec2(BankParticlesSideOffset, 0), LargeNumber(gold));
    _xpParticle.EmitParticles(centre + Vec2(BankParticlesSideOffset, 0), xp);
}

void AbilityLabActionPresenter::UpdateView() {
    BuildingActionPresenter::UpdateView();
    ActionContainer->SetCardsView(Action.CardCount());
}

void AbilityLabActionPresenter::OnStartActionClick() {
    BuildingActionPresenter::OnStartActionClick();
    _audio.Play(GameAudio::Stronghold::Buildings::AbilityLabActionStart);
}

void AbilityLabActionPresenter::ClaimReward() {
    if (Action.ActionState().Value() != BuildingActionState::Complete)
        return;
    // As in the bank, the experience is read ahead of the claim and flies afterwards, here from
    // the centre because it is the only stream.
    const int xp = Action.XpReward();
    BuildingActionPresenter::ClaimReward();
    _xpParticle.EmitParticles(ScreenUtils::GetCenterPosition(), xp);
}

void TradeActionPresenter::UpdateView() {
    BuildingActionPresenter::UpdateView();
    ActionContainer->SetCardsView(Action.MaxCards());
    const BuildingActionState state = Action.ActionState().Value();
    // The pair of cards is shown for a running or finished trade. The checks below hide it again
    // when a card is absent from the record or unknown to the registry, and the rest of the panel
    // keeps its values.
    ActionContainer->ToggleTradingCardsView(state != BuildingActionState::NotStarted);
    if (state == BuildingActionState::NotStarted)
        return;
    const TradeActionCardData& trade = _stronghold.Data().tradeActionCardData;
    if (!trade.lastActionOwnedCard || !trade.lastActionTargetCard)
        return ActionContainer->ToggleTradingCardsView(false);
    const CardConfig* owned = _cards.FindCardConfig(trade.lastActionOwnedCard->cardId.value_or(""));
    const CardConfig* target = _cards.FindCardConfig(trade.lastActionTargetCard->cardId.value_or(""));
    if (!owned || !target)
        return ActionContainer->ToggleTradingCardsView(false);
    // The order matters: the player's own card goes to the first root and the one received to the
    // second.
    ActionContainer->SetTradingCardsView({owned, trade.lastActionOwnedCard->quantity},
                                         {target, trade.lastActionTargetCard->quantity});
}

// Unlike the other two presenters, this one does not call the shared start. It opens the card
// selection, because a trade needs its cards chosen first.
void TradeActionPresenter::OnStartActionClick() {
    _select.Present();
}

void TradeActionPresenter::ClaimReward() {
    if (Action.ActionState().Value() != BuildingActionState::Complete)
        return;
    // The claim empties the trade's record, so what it brings is read first.
    const std::optional<TradeCardData> target = _stronghold.Data().tradeActionCardData.lastActionTargetCard;
    // A trade without a target card, or with one the registry does not know, shows no reward
    // window, but its experience still flies and the claim still goes through.
    const int xp = Action.XpReward();
    if (target)
        if (const CardConfig* config = _cards.FindCardConfig(target->cardId.value_or("")))
            _rewardPresenter.Present("Trade Complete", CardRewardData{config, target->quantity});
    _xpParticle.EmitParticles(ScreenUtils::GetCenterPosition(), xp);
    BuildingActionPresenter::ClaimReward();
}

} // namespace Velkor
