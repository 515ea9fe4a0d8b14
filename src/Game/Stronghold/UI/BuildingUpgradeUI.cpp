/*
 * Drives a building's upgrade from the details drawer to the start of the timer. The presenter
 * subscribes to the buttons, the timer, the gold, the xp and the upgrade prevention, and answers
 * changes with one UpdateView that reads the whole state again, so the order in which events
 * arrive does not matter. The upgrade drawer and the details drawer take turns: showing one hides
 * the other. The benefits views stand apart from the presenter and fill their labels from the
 * building's level when they are enabled.
 */
#include "Game/Stronghold/UI/BuildingUpgradeUI.h"

#include "Engine/Core/Saturating.h"
#include "Engine/Engine.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Stronghold/BuildingActionConfig.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"

namespace Velkor {

REGISTER_COMPONENT(BuildingUpgradeContainer)
REGISTER_COMPONENT(BuildingUpgradeDrawer)
REGISTER_COMPONENT(TownHallUpgradeBenefitsView)
REGISTER_COMPONENT(BankUpgradeBenefitsView)
REGISTER_COMPONENT(AbilityLabUpgradeBenefitsView)
REGISTER_COMPONENT(TradeWagonUpgradeBenefitsView)

using IntegerExtensions::ToFormattedNumberString2;

// Exactly one of the two views is active after this, whatever was active before.
void BuildingUpgradeContainer::ToggleUpgradingView(bool value) {
    upgradingView->SetActive(value);
    defaultView->SetActive(!value);
}

void BuildingUpgradeDrawer::SetTitleView(std::string_view buildingName, int level) {
    titleLabel->SetText(buildingName);
    oldLevelLabel->SetText(FormatText(levelTextFormat, level));
    // Widened before the addition, since a level of 2147483647 plus one would overflow an int;
    // here it reads 2147483648.
    newLevelLabel->SetText(std::to_string(int64_t{level} + 1));
}

// The costs are written even when canUpgrade is false, so the player still sees what is needed
// while the button is dead.
void BuildingUpgradeDrawer::SetButtonView(int goldCost, uint64_t timeCost, bool canUpgrade) {
    goldCostLabel->SetText(ToFormattedNumberString2(goldCost));
    timeCostLabel->SetText(TimeUtils::FormatEpoch(timeCost));
    startUpgradeButton->SetClickable(canUpgrade);
}

void BuildingUpgradePresenter::Initialize() {
    _container->TimerView().Bind(_upgrade.UpgradeTimer());
    _container->TimerView().OnSkipTimerClick().Subscribe(*this, &BuildingUpgradePresenter::OnSkipTimerClick);
    _container->OnUpgradeClick().Subscribe(*this, &BuildingUpgradePresenter::ShowUpgradeDrawer);
    _drawer->OnUpgradeClick().Subscribe(*this, &BuildingUpgradePresenter::OnUpgradeClick);
    _drawer->OnCloseClick().Subscribe(*this, &BuildingUpgradePresenter::HideUpgradeDrawer);
    // A tap on the building brings its details back, in place of the upgrade.
    _detailsDrawer->OnShown.Subscribe(*this, [this] {
        // The details drawer also shows itself when no upgrade drawer is open, so there may be
        // nothing to hide here.
        if (_drawer->IsShown())
            _drawer->HideDrawer();
        UpdateView();
    });

    // The handlers below take no value from their events; UpdateView fetches level, gold and timer
    // afresh.
    _prevention.IsUpgradeStartPrevented().Changed().Subscribe(*this, &BuildingUpgradePresenter::UpdateView);
    _upgrade.UpgradeTimer().Started.Subscribe(*this, &BuildingUpgradePresenter::UpdateView);
    _upgrade.UpgradeTimer().Completed.Subscribe(*this, &BuildingUpgradePresenter::UpdateView);
    _properties.Xp().Changed().Subscribe(*this, &BuildingUpgradePresenter::UpdateView);
    _gold.OnValueChange.Subscribe(*this, &BuildingUpgradePresenter::UpdateView);
    // The events report changes only, so the first state has to be drawn by hand.
    UpdateView();
}

void BuildingUpgradePresenter::UpdateView() {
    _container->Object().SetActive(_upgrade.CanUpgrade());
    _container->ToggleUpgradingView(_upgrade.UpgradeTimer().IsRunning());

    // Looked up by the level the building has now, not the one it is going to: at level 3 the
    // entry for 3 gives the cost of reaching 4.
    const BuildingUpgradeRequirements& requirements = _settings.GetUpgradeRequirements(_properties.Level());
    // Gold equal to the cost is enough: with a cost of 500, 500 lights the button and 499 does
    // not. Gold alone decides this; the running timer and CanUpgrade are checked at the tap.
    const bool canPay = _gold.Value() >= LargeNumber(requirements.goldCost);
    _drawer->SetTitleView(_definition.buildingName, _properties.Level());
    _drawer->SetButtonView(requirements.goldCost, requirements.duration, canPay);
}

void BuildingUpgradePresenter::ShowUpgradeDrawer() {
    _drawer->ShowDrawer();
    _detailsDrawer->HideDrawer();
    UpdateView();
}

void BuildingUpgradePresenter::HideUpgradeDrawer() {
    _detailsDrawer->ShowDrawer();
    _drawer->HideDrawer();
}

void BuildingUpgradePresenter::OnUpgradeClick() {
    // The drawer's buttons stay live while it slides away: a second tap must not pay again.
    if (!_drawer->IsShown() || _upgrade.UpgradeTimer().IsRunning() || !_upgrade.CanUpgrade())
        return;
    // Starts before the drawers change places, so that the details come back with the timer's new
    // state, which UpdateView then draws.
    _upgrade.StartUpgrade();
    HideUpgradeDrawer();
    UpdateView();
}

// Redraws nothing itself: the view follows the events subscribed in Initialize.
void BuildingUpgradePresenter::OnSkipTimerClick() {
    _skip.SkipUpgrade();
}

// Compares the benefits of the present level with those of the next. At level 3 it reads the
// entries for 3 and 4; at level 0 it returns early and the labels keep their former text.
void TownHallUpgradeBenefitsView::UpdateView() {
    const int level = _properties->Level();
    if (level == 0)
        return;
    const TownHallBenefits& now = _settings->GetBenefits(level);
    // The sum stops at the largest int instead of overflowing, where both columns would then show
    // the same values.
    const TownHallBenefits& next = _settings->GetBenefits(SaturatingSum(level, 1));
    blobCapOldLabel->SetText(ToFormattedNumberString2(now.blobsCap));
    blobCapNewLabel->SetText(ToFormattedNumberString2(next.blobsCap));
    dpOldLabel->SetText(ToFormattedNumberString2(now.dp));
    dpNewLabel->SetText(ToFormattedNumberString2(next.dp));
}

// Same pattern as the town hall's view, including the early return at level 0, but the tax comes
// from the action's parameters and the points from the building settings.
void BankUpgradeBenefitsView::UpdateView() {
    const int level = _properties->Level();
    if (level == 0)
        return;
    taxIncomeOldLabel->SetText(std::to_string(_action->GetActionParams(level).TaxIncome));
    taxIncomeNewLabel->SetText(std::to_string(_action->GetActionParams(SaturatingSum(level, 1)).TaxIncome));
    // The points that the building gets as it reaches the next level, which it reads at that level.
    skillPointsLabel->SetText(FormatText("+{0}", _settings->GetSkillPointsReward(SaturatingSum(level, 1))));
}

void AbilityLabUpgradeBenefitsView::UpdateView() {
    const int level = _properties->Level();
    if (level == 0)
        return;
    cardsOldLabel->SetText(std::to_string(_action->GetActionParams(level).CardCount));
    cardsNewLabel->SetText(std::to_string(_action->GetActionParams(SaturatingSum(level, 1)).CardCount));
    // Shows the reward of the next level alone, not a total: a reward of 2 reads "+2".
    skillPointsLabel->SetText(FormatText("+{0}", _settings->GetSkillPointsReward(SaturatingSum(level, 1))));
}

// Sets only the card limits; this view has no label for skill points.
void TradeWagonUpgradeBenefitsView::UpdateView() {
    const int level = _properties->Level();
    if (level == 0)
        return;
    cardsOldLabel->SetText(std::to_string(_action->GetActionParams(level).MaxCards));
    cardsNewLabel->SetText(std::to_string(_action->GetActionParams(SaturatingSum(level, 1)).MaxCards));
}

} // namespace Velkor
