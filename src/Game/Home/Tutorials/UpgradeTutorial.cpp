/*
 * Guides the player from the upgrades tab to the first purchase of income, one awaited click at a
 * time. The real buttons do the work: this code points at them and waits, and neither changes the
 * tab nor buys the level itself. The list's scrolling is off for the duration and comes back at
 * the end or when the steps are cut short.
 */
#include "Engine/Scene/InstallerOf.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Home/Tutorials/HomeTutorial.h"
#include "Game/Meta/UpgradeSystem/IPlayerUpgrade.h"

namespace Velkor {

/// Leads to the first level of income. It needs no flag of its own: that level is the proof.
class UpgradeTutorial : public HomeTutorial {
public:
    struct Settings {
        Ref<ScrollView> upgradeListScroll;
        Ref<CommonButton> earningsUpgradeButton;
        Ref<TabButtonBase> upgradeTabButton;
        FIELDS(upgradeListScroll, earningsUpgradeButton, upgradeTabButton)
    };

    HomeLaunchTriggerAttribute LaunchAttribute() const override { return {HomeLaunchPriority::PlayerUpgradeTutorial}; }

private:
    // Both bounds are inclusive. With a cost of 50 and a required stage of 3, 50 gold at stage 3
    // is enough, while 500 gold at stage 2 has to wait.
    bool IsDue() const override {
        const IPlayerUpgrade& income = *_upgrades.at(UpgradeType::Income);
        // Gold can come before the stage that opens the skill, from a purchase.
        return income.Level() == 0 && _gold.Value() >= income.GetCost() &&
               _levelDataProcessor.Data().currentLevel >= income.StageRequired() &&
               !_tutorialDataProcessor.Data().upgradeTutorialComplete;
    }

    Task Teach() override {
        // A list that scrolled would carry the income button away from the cursor.
        _settings.upgradeListScroll->SetEnabled(false);
        FocusOnTab(*_settings.upgradeTabButton);
        Say("Upgrades are unlocked,\ntap to open!", -500);
        co_await _settings.upgradeTabButton->WaitForClickAsync();
        co_await Pause();

        _overlay.FocusOnItem(_settings.earningsUpgradeButton);
        Say("Tap to upgrade income!", 170);
        co_await _settings.earningsUpgradeButton->WaitForClickAsync();
        _overlay.CancelFocus();
        // Needed on the normal path, as the base class calls it only for steps that were cut
        // short.
        LetGo();
    }

    void LetGo() override { _settings.upgradeListScroll->SetEnabled(true); }

    const Settings& _settings = Inject();
    TutorialDataProcessor& _tutorialDataProcessor = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    GoldCurrencyController& _gold = Inject();
    PlayerUpgradeMap& _upgrades = Inject();
};

using UpgradeTutorialInstaller = InstallerOf<UpgradeTutorial, IHomeLaunchTrigger>;
REGISTER_COMPONENT(UpgradeTutorialInstaller)

} // namespace Velkor
