/*
 * Three concrete upgrade buttons, for traps, speed and enemies. Each tells the base class where
 * its level, cost and maximum come from, and passes clicks to its upgrade handler. A paid click
 * goes to the handler first and then to the base class, which redraws; a click on the ad button
 * goes to `UpgradeWithAd`, and the redraw follows once the level changes.
 */
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/UI/UpgradeButtons/LevelUpgradeButton.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"
#include "Game/Gameplay/Upgrades/UpgradeCostProviders.h"
#include "Game/Gameplay/Upgrades/UpgradeHandlers.h"

namespace Velkor {

// The one button of the three whose ad offer can run out, by a count kept in the level's record.
class AddTrapButton final : public LevelUpgradeButtonWithAd {
    const Reactive<int>& UpgradeLevel() const override { return _stageProperties->TrapLevel(); }
    LargeNumber GetUpgradeCost() const override { return _costProvider->GetTrapCost(); }
    // The level may not pass the number of traps in the level: with 5 traps, level 4 can still be
    // raised and level 5 is the maximum.
    bool IsMaxLevel() const override { return UpgradeLevel().Value() >= _levelView->TotalTraps(); }
    void OnRewardedAdClick() override { _handler->UpgradeWithAd(); }

    void OnClick() override {
        // The handler takes the payment without checking it, so this relies on the button being
        // clickable only while `canPurchase` holds and the maximum is not reached. It runs before
        // the base class so that the redraw sees the new level and price.
        _handler->UpgradeTrap();
        LevelUpgradeButton::OnClick();
    }

    void ToggleRewardedAdButton(bool value) override {
        // Only a count of exactly 0 withdraws the offer. It is read at each toggle, so the redraw
        // after the last ad already hides the button.
        const bool hasAdsLeft = _levelDataProcessor->Data().remainingExtraAddTrapCount != 0;
        LevelUpgradeButtonWithAd::ToggleRewardedAdButton(value && hasAdsLeft);
    }

    Injected<IStageProperties> _stageProperties{this};
    Injected<ITrapUpgradeCostProvider> _costProvider{this};
    Injected<ITrapUpgradeWithAdsHandler> _handler{this};
    Injected<LevelView> _levelView{this};
    Injected<LevelDataProcessor> _levelDataProcessor{this};
};

class AddSpeedButton final : public LevelUpgradeButtonWithAd {
    const Reactive<int>& UpgradeLevel() const override { return _stageProperties->SpeedLevel(); }
    LargeNumber GetUpgradeCost() const override { return _costProvider->GetSpeedCost(); }
    // The cap is the level view's `MaxTrapSpeed`, compared with the upgrade level itself and not
    // with a speed worked out from it.
    bool IsMaxLevel() const override { return UpgradeLevel().Value() >= _levelView->MaxTrapSpeed(); }
    void OnRewardedAdClick() override { _handler->UpgradeWithAd(); }

    void OnClick() override {
        _handler->UpgradeSpeed();
        LevelUpgradeButton::OnClick();
    }

    Injected<IStageProperties> _stageProperties{this};
    Injected<ISpeedUpgradeCostProvider> _costProvider{this};
    Injected<ISpeedUpgradeWithAdsHandler> _handler{this};
    Injected<LevelView> _levelView{this};
};

class AddEnemiesButton final : public LevelUpgradeButtonWithAd {
    const Reactive<int>& UpgradeLevel() const override { return _stageProperties->EnemyLevel(); }
    LargeNumber GetUpgradeCost() const override { return _costProvider->GetEnemyCost(); }
    // Enemies have no last level, so this button never shows `maxText`, and only the balance
    // decides whether it can be clicked.
    bool IsMaxLevel() const override { return false; }
    void OnRewardedAdClick() override { _handler->UpgradeWithAd(); }

    void OnClick() override {
        _handler->UpgradeEnemies();
        LevelUpgradeButton::OnClick();
    }

    Injected<IStageProperties> _stageProperties{this};
    Injected<IEnemyUpgradeCostProvider> _costProvider{this};
    Injected<IEnemyUpgradeWithAdsHandler> _handler{this};
};

REGISTER_COMPONENT(AddTrapButton)
REGISTER_COMPONENT(AddSpeedButton)
REGISTER_COMPONENT(AddEnemiesButton)

} // namespace Velkor
