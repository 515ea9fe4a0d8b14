#pragma once

#include "Game/Stronghold/Actions/BuildingActions.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"
#include "Game/Stronghold/UI/StrongholdShell.h"
#include "Game/Stronghold/World/BuildingViews.h"
#include "Game/Toolkit/Buttons/StyledButton.h"

namespace Velkor {

class AllCardConfigRegistry;
class CardTradeSelectPresenter;
class GoldCurrencyParticle;
class IAudioService;
class TradeCardView;
struct TradeCardViewData;

/// In the details drawer: what the action costs and brings, its start, its countdown and its claim.
class BuildingActionContainer : public BuildingDrawerSubMenu {
public:
    Ref<StyledButton> startActionButton;
    Ref<Label> brickCostLabel, timeCostLabel, xpRewardLabel;
    Ref<CommonButton> claimButton;
    Ref<BuildingTimerView> actionTimerView;
    FIELDS(startActionButton, brickCostLabel, timeCostLabel, xpRewardLabel, claimButton, actionTimerView)

    BuildingTimerView& TimerView() const { return *actionTimerView; }
    StyledButton& StartActionButton() const { return *startActionButton; }
    const Event<>& OnClaimClick() const { return claimButton->OnClickEvent; }

    void SetBrickCost(int bricks);
    void SetTimeCost(uint64_t seconds);
    void SetXpReward(int xp);
    void UpdateState(BuildingActionState state);
};

class BankActionContainer : public BuildingActionContainer {
public:
    Ref<Label> goldLabel;
    FIELDS_WITH_BASE(BuildingActionContainer, goldLabel)

    void SetGoldRewardView(int gold);
};

class AbilityLabActionContainer : public BuildingActionContainer {
public:
    Ref<Label> cardsLabel;
    FIELDS_WITH_BASE(BuildingActionContainer, cardsLabel)

    void SetCardsView(int cards) { cardsLabel->SetText(std::to_string(cards)); }
};

/// A card and how many, as a tile shows it.
struct TradeCardViewData {
    const CardConfig* Config = nullptr;
    int Quantity = 0;
};

class TradeActionContainer : public BuildingActionContainer {
public:
    Ref<Label> cardsLabel;
    Ref<SceneObject> cardsView, firstCardRoot, secondCardRoot;
    Template cardRewardViewCommon, cardRewardViewEpic, cardRewardViewLegendary;
    FIELDS_WITH_BASE(BuildingActionContainer, cardsLabel, cardsView, firstCardRoot, secondCardRoot,
                     cardRewardViewCommon, cardRewardViewEpic, cardRewardViewLegendary)

    void SetCardsView(int cards) { cardsLabel->SetText(std::to_string(cards)); }
    void ToggleTradingCardsView(bool value) { cardsView->SetActive(value); }
    void SetTradingCardsView(const TradeCardViewData& owned, const TradeCardViewData& trading);
    const Template& GetCardRewardView(CardRarity rarity) const;
};

/// Joins a building's action to its panel.
template <class TAction, class TView>
class BuildingActionPresenter : public Service, public IActionRewardClaimHandler {
public:
    void ClaimReward() override { Action.ClaimReward(); }

protected:
    void Initialize() override;
    void Dispose() override {}
    virtual void UpdateView();
    virtual void OnStartActionClick() { Action.StartAction(); }

    TAction& Action = Inject();
    Ref<TView> ActionContainer = Inject();
    BricksCurrency& Bricks = Inject();
    IActionStartPrevention& _prevention = Inject();
    IBuildingActionSkipHandler& _skip = Inject();
    const IBuildingAccessHandler& _access = Inject();
    IBuildingViewHandler& _views = Inject();
};

class BankActionPresenter : public BuildingActionPresenter<BankAction, BankActionContainer> {
public:
    void ClaimReward() override;

private:
    void UpdateView() override;
    void OnStartActionClick() override;

    GoldCurrencyParticle& _goldParticle = Inject();
    BuildingXpCurrencyParticle& _xpParticle = Inject();
    IAudioService& _audio = Inject();
};

class AbilityLabActionPresenter : public BuildingActionPresenter<AbilityLabAction, AbilityLabActionContainer> {
public:
    void ClaimReward() override;

private:
    void UpdateView() override;
    void OnStartActionClick() override;

    BuildingXpCurrencyParticle& _xpParticle = Inject();
    IAudioService& _audio = Inject();
};

/// Its start opens the card choice; its claim shows the card that came.
class TradeActionPresenter : public BuildingActionPresenter<TradeAction, TradeActionContainer> {
public:
    void ClaimReward() override;

private:
    void UpdateView() override;
    void OnStartActionClick() override;

    CardTradeSelectPresenter& _select = Inject();
    StrongholdDataProcessor& _stronghold = Inject();
    AllCardConfigRegistry& _cards = Inject();
    CardActionRewardPresenter& _rewardPresenter = Inject();
    BuildingXpCurrencyParticle& _xpParticle = Inject();
};

} // namespace Velkor
