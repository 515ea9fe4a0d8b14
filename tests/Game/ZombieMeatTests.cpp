/*
 * Runs the real gameplay level to check how meat is earned and spent: the starting balance,
 * upgrade prices, button states and the ad reward. The fixture writes the event record first and
 * loads the scene afterwards, so the level starts from the chosen stage and base level. Tests then
 * read the balance from the session database and buy either by tapping through a script or by
 * calling the upgrades controller directly.
 */
#include "Engine/UI/UI.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Zombie/Level/ZombieLevelServices.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

using ZombieOutbreak::LevelUpgradesController;

class ZombieMeat : public GameTest {
protected:
    void Enter(int baseLevel, int stage = 1) {
        Drive(R"(save TutorialData.json {"zombieTutorialComplete": true}
                 wait 3)");
        Get<ZombieDataProcessor>().Data() = {.currentStage = stage, .baseHealthLevel = baseLevel, .eventId = "run_1"};
        Get<ISceneLoader>().LoadScene(GameScene::ZombieGameplay);
        Drive("until scene ZombieGameplay 5\nwait 0.1");
    }

    double Meat() { return Get<ZombieOutbreak::SessionDatabase>().Blobs().Value().ToDouble(); }
    void AddMeat(int amount) { Get<ZombieOutbreak::SessionDatabase>().AddMeat(amount); }
    LevelUpgradesController& Upgrades() { return Get<LevelUpgradesController>(); }

    std::string CostShown(std::string_view button) {
        SceneObject& object = *Runtime::Get<Scenes>().SceneRoot()->Find(button);
        return std::string(object.Find("costLabel")->Require<Label>().Text());
    }
};

TEST_F(ZombieMeat, AnUpgradeIsOfferedWhileTheMeatPaysForItUpToItsLastLevel) {
    Enter(0);
    EXPECT_EQ(Meat(), 0) << "three meat a base level";
    Drive("expect disabled addDamageButton\nexpect disabled addTurretButton");

    AddMeat(5);
    // Damage starts at level 1 with a price of 5, so 5 meat is exactly enough. The purchase leaves
    // 0 against a next price of 10, which disables the button again.
    Drive("expect enabled addDamageButton\ntap addDamageButton\nwait 0.1\nexpect disabled addDamageButton");
    EXPECT_EQ(Meat(), 0) << "a balance equal to the price pays it";
    EXPECT_EQ(Upgrades().DamageLevel().Value(), 2);
    EXPECT_EQ(CostShown("addDamageButton"), "10");

    // The balance has to cover the whole climb, because the loops below end only if their
    // purchases raise the level. With plenty left over, a disabled button then means the last
    // level, not a lack of meat.
    AddMeat(1000000);
    while (Upgrades().DamageLevel().Value() < LevelUpgradesController::MaxDamageLevel)
        Upgrades().UpgradeDamage();
    const int turrets = Get<LevelView>().TotalTraps();
    while (Upgrades().TrapLevel().Value() < turrets)
        Upgrades().UpgradeTrap();
    Drive(
        "wait 0.1\nexpect disabled addDamageButton\nexpect disabled addTurretButton\nexpect enabled addFireRateButton");
    EXPECT_EQ(CostShown("addDamageButton"), "MAX");
    EXPECT_EQ(CostShown("addTurretButton"), "MAX");
}

TEST_F(ZombieMeat, EveryStagePricesEachTurretLevelOfTheField) {
    // The turret button reads the price of the current level, the last one included.
    for (const int stage : {1, 2, 3}) {
        SCOPED_TRACE(stage);
        if (stage > 1)
            Drive("quit");
        Enter(0, stage);
        // The first upgrade costs entry 0 and leads to level 2, so level n reads entry n - 1. With
        // four turrets, level 4 reads entry 3 and the list needs at least four prices.
        EXPECT_GE(std::ssize(Get<ZombieLevelSettings>().trapCosts), Get<LevelView>().TotalTraps());
    }
}

TEST_F(ZombieMeat, EachUpgradeSpendsItsPriceAndTheTurretAndFireRateTellTheGameTheirNewLevel) {
    Enter(0);
    SignalBus& game = Runtime::Get<Scenes>().ProjectRoot()->GetContainer().Resolve<SignalBus>();
    std::vector<int> turretLevels, speedLevels;
    game.Subscribe<UpgradeTrapSignal>(owner, [&](const UpgradeTrapSignal& s) { turretLevels.push_back(s.Level); });
    game.Subscribe<UpgradeSpeedSignal>(owner, [&](const UpgradeSpeedSignal& s) { speedLevels.push_back(s.Level); });
    AddMeat(10000);
    // Measures a price as the drop in the balance, so it checks what was really taken and not what
    // the controller quotes.
    const auto spent = [this](auto upgrade) {
        const double before = Meat();
        upgrade();
        return before - Meat();
    };

    // Levels 1 to 10.
    const int damageCosts[] = {5, 10, 15, 20, 30, 35, 45, 55, 65, 80};
    const int fireRateCosts[] = {10, 15, 25, 35, 45, 55, 70, 90, 110, 130};
    for (int level = 1; level <= 10; ++level) {
        EXPECT_EQ(spent([&] { Upgrades().UpgradeDamage(); }), damageCosts[level - 1]) << level;
        // Nine purchases bring the fire rate to level 10, so its tenth price is read below without
        // being paid. Damage is bought ten times and ends at 11.
        if (level < 10)
            EXPECT_EQ(spent([&] { Upgrades().UpgradeSpeed(); }), fireRateCosts[level - 1]) << level;
    }
    EXPECT_EQ(Upgrades().GetSpeedCost().ToDouble(), fireRateCosts[9]);
    const std::vector<int>& trapCosts = Get<ZombieLevelSettings>().trapCosts;
    EXPECT_EQ(spent([&] { Upgrades().UpgradeTrap(); }), trapCosts[0]);
    EXPECT_EQ(spent([&] { Upgrades().UpgradeTrap(); }), trapCosts[1]);

    EXPECT_EQ(turretLevels, std::vector({2, 3}));
    EXPECT_EQ(speedLevels, std::vector({2, 3, 4, 5, 6, 7, 8, 9, 10})) << "damage tells nobody";
    EXPECT_EQ(Upgrades().DamageLevel().Value(), 11);
}

TEST_F(ZombieMeat, FreeMeatIsOneAdsWorthOnceALevel) {
    Enter(3);
    EXPECT_EQ(Meat(), 9);
    Drive("set ads close\ntap freeMeatButton\nwait 1\nexpect control freeMeatButton");
    EXPECT_EQ(Meat(), 9) << "a closed ad pays nothing and leaves the button";
    // Base level 3 starts with 3 * 3 = 9 meat and a watched ad adds 20, giving 29. The button then
    // disappears.
    Drive("set ads watch\ntap freeMeatButton\nuntil not control freeMeatButton 10\nwait 2\nexpect text \"29\"");
    EXPECT_EQ(Meat(), 29);
}

} // namespace
} // namespace Velkor
