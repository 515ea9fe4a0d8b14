/*
 * Keeps the upgrades page and its "upgrade available" icon in step with gold, stage and skill
 * levels. Rows are redrawn in full from the current data whenever the page opens, gold changes or
 * a level is gained, so no state is kept here. A level comes either from a gold purchase or from a
 * rewarded ad, and both paths end in the same animation and redraw. The icon has a presenter of
 * its own, which listens separately.
 */
#include "Game/Home/Upgrades/UpgradesPresenter.h"

#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Home/Tabs/TabsController.h"
#include "Game/Home/Upgrades/UpgradeSkillView.h"
#include "Game/Services/Advertisement/RewardedAdPlacements.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"

namespace Velkor {

class UpgradesPageInstaller : public Installer {
public:
    UpgradesPresenter::Settings upgradesSettings;
    UpgradeAvailablePresenter::Settings availableSettings;
    FIELDS(upgradesSettings, availableSettings)

    void InstallBindings(Container& container) override {
        container.Bind<UpgradesPresenter>().With(upgradesSettings);
        container.Bind<UpgradeAvailablePresenter>().With(availableSettings);
    }
};

REGISTER_COMPONENT(UpgradesPageInstaller)

void UpgradesPresenter::Initialize() {
    for (const Ref<UpgradeSkillView>& row : _settings.skillViews) {
        row->upgradeButton->OnUpgradeClick.Subscribe(*this, &UpgradesPresenter::OnUpgradeClick);
        row->OnUpgradeRewardedAdClick = {*this, &UpgradesPresenter::OnUpgradeRvClick};
    }
    // The stage and the ad's readiness have no subscription here, so opening the page is what
    // picks up their changes.
    _tabsController.CurrentTab.Subscribe(*this, [this](TabPage tab) {
        if (tab == TabPage::Upgrades)
            UpdateView();
    });
    _playerDataProcessor.Gold().Subscribe(*this, &UpgradesPresenter::UpdateView);
}

void UpgradesPresenter::UpdateView() {
    for (const Ref<UpgradeSkillView>& row : _settings.skillViews)
        UpdateRow(*row);
}

// The calls on the row follow a fixed order, since `ToggleMaxView` overrules what the benefits and
// the ad button have set.
void UpgradesPresenter::UpdateRow(UpgradeSkillView& row) {
    const IPlayerUpgrade& skill = *_skills.at(row.upgradeType);
    const LargeNumber cost = skill.GetCost();
    const bool isAffordable = _playerDataProcessor.Data().goldAmount >= cost;

    row.SetLevel(skill.Level());
    row.upgradeButton->SetView(cost);
    row.upgradeButton->SetClickable(isAffordable);
    // At level 0 `SetLevel` has just hidden the benefits, and setting them would show them again.
    if (skill.Level() > 0)
        row.SetBenefits(skill.GetBenefitText(0), skill.GetBenefitText(1));
    // The ad stands in for missing gold. With a cost of 100, a player with 100 gold sees the gold
    // button; with 99 they see the ad, provided the skill allows it and an ad can be used, or else
    // a gold button that cannot be clicked.
    row.ToggleRvButton(!isAffordable && skill.CanGetWithRv() && _rewardedAds.CanConsumeRewardedAd());
    row.ToggleMaxView(skill.Level() >= skill.MaxLevel());

    if (_levelDataProcessor.Data().currentLevel < skill.StageRequired())
        row.Lock(skill.StageRequired());
    else
        row.Unlock();
}

void UpgradesPresenter::OnUpgradeClick(UpgradeType type) {
    _skills.at(type)->PurchaseUpgrade();
    ShowNewLevel(type);
    _audioService.Play(GameAudio::UI::UpgradePurchase);
    _vibrationManager.Vibrate(VibrationMode::Medium);
}

void UpgradesPresenter::OnUpgradeRvClick(UpgradeType type) {
    // Asked again at the click, because the row may have been drawn some time before.
    if (!_skills.at(type)->CanGetWithRv())
        return;
    // Runs when the ad reports its result, so it holds its own copy of `type`. An ad that was not
    // earned changes nothing.
    const auto grant = [this, type](bool isEarned) {
        if (!isEarned)
            return;
        // Raises the level directly instead of going through the purchase that the gold button
        // uses.
        _skills.at(type)->IncrementLevel();
        ShowNewLevel(type);
    };
    _rewardedAds.ShowRewardedAd(FormatText(RewardedAdPlacements::PlayerUpgrade, ToLower(EnumName(type))),
                                {*this, grant});
}

void UpgradesPresenter::ShowNewLevel(UpgradeType type) {
    for (const Ref<UpgradeSkillView>& row : _settings.skillViews)
        if (row->upgradeType == type)
            row->StartUpgradeAnimation();
    // A level from an ad need not change the gold, so the gold subscription cannot be relied on to
    // redraw the rows.
    UpdateView();
}

void UpgradeAvailablePresenter::Initialize() {
    _gold.OnValueChange.Subscribe(*this, &UpgradeAvailablePresenter::UpdateView);
    _signalBus.Subscribe<PlayerUpgradeSignal>(*this, &UpgradeAvailablePresenter::UpdateView);
    // Sets the icon's first state without waiting for a gold or upgrade event.
    UpdateView();
}

void UpgradeAvailablePresenter::UpdateView() {
    const int stage = _levelDataProcessor.Data().currentLevel;
    // One skill has to meet all three conditions by itself: a cheap skill at its maximum does not
    // light the icon, nor does an affordable one whose stage is still ahead. With no skills at all
    // the icon is hidden.
    _settings.upgradeAvailableIcon->SetActive(std::ranges::any_of(_skills, [&](const auto& entry) {
        const IPlayerUpgrade& skill = *entry.second;
        return skill.Level() < skill.MaxLevel() && skill.StageRequired() <= stage && skill.GetCost() <= _gold.Value();
    }));
}

} // namespace Velkor
