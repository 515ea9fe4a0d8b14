/*
 * Covers what upgrades cost in a level, how they are bought with blobs or ads, and what is saved
 * and announced when a level changes. Tests put their config and saves in place, enter the stage,
 * then set levels or balances directly and compare prices, buttons, signals and the saved record.
 * Skills and stage offsets feed into the prices, so expected values are computed from the loaded
 * settings where those can vary.
 */
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Stronghold/BuildingSkillDefinition.h"
#include "Game/Core/Stronghold/BuildingType.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/SessionDatabase.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Game/Gameplay/UI/UpgradeButtons/LevelUpgradeButton.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"
#include "Game/Gameplay/Upgrades/UpgradeCostProviders.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

class LevelUpgradeTest : public GameTest {
protected:
    /// Past the grace period, and with no enemy to change the balance.
    void Start(std::string_view members = R"("trapLevel":1)") {
        // The argument is spliced in behind the two fixed fields, so it must be a list of JSON
        // members without braces around it.
        Drive(fmt::format(R"(save Level.json {{"currentLevel":7,"enemiesLevel":1,{}}})", members));
        Drive(R"(config enemy_rate_list [0])");
        EnterLevel();
    }

    Database::LevelData& Record() { return Get<LevelDataProcessor>().Data(); }
};

TEST_F(LevelUpgradeTest, PricesFollowTheTablesFromTheStagesOffsetAndStopAtTheirEnds) {
    Drive(R"(config gameplay_cost_config {"trap_costs":[1,2,3,4,5,6,7,8,9,10,11,12],"speed_costs":[]})");
    Start();
    const int offset = Get<ICurrentLevel>().LevelSettings().TrapOffset;
    // The level plus the stage's offset is a position in the table, counted from 1: with an offset
    // of 2, level 3 would cost 5. Level 0 costs nothing whatever the offset, and positions beyond
    // either end take the nearest entry, 12 or 1.
    for (const auto& [level, cost] : {std::pair{0, 0}, {1, 1 + offset}, {3, 3 + offset}, {99, 12}, {-99, 1}}) {
        Get<IStageProperties>().TrapLevel().Set(level);
        EXPECT_EQ(Get<ITrapUpgradeCostProvider>().GetTrapCost(), cost) << "at level " << level;
    }
    // With an empty table there is no price to fall back on, and the button is disabled.
    Drive("expect not enabled addSpeedButton");
}

TEST_F(LevelUpgradeTest, TheEnemyPriceAddsTheStagesOffsetAndFollowsTheRemoteCurve) {
    Drive(R"(config idle_cost_factors {"enemies":{"base":1.1,"offset":10}})");
    Start();
    const int offset = Get<ICurrentLevel>().LevelSettings().EnemiesOffset;
    // 21 x 1.1^31, rounded to a multiple of 3.
    for (const auto& [level, cost] : {std::pair{-offset, 0}, {20 - offset, 402}}) {
        Get<IStageProperties>().EnemyLevel().Set(level);
        EXPECT_EQ(Get<IEnemyUpgradeCostProvider>().GetEnemyCost(), cost) << "at level " << level;
    }
}

TEST_F(LevelUpgradeTest, AStageStartRaisesTheTrapsQuietlyAndAnnouncesTheEnemyLevel) {
    Drive(R"(save Level.json {"currentLevel":7,"enemiesLevel":3,"trapLevel":0}
             until scene Home)");
    std::vector<int> enemyLevels, trapLevels;
    // Subscribed while still at Home, because the announcements under test are made as the stage
    // starts.
    Get<SignalBus>().Subscribe<UpgradeEnemySignal>(
        owner, [&](const UpgradeEnemySignal& s) { enemyLevels.push_back(s.Level); });
    Get<SignalBus>().Subscribe<UpgradeTrapSignal>(owner,
                                                  [&](const UpgradeTrapSignal& s) { trapLevels.push_back(s.Level); });
    EnterLevel();
    const int startLevel = Get<ICurrentLevel>().LevelSettings().TrapStartLevel;
    // With a start level of 0 there would be nothing to raise, and the checks below would prove
    // nothing.
    ASSERT_GT(startLevel, 0);
    EXPECT_EQ(Get<IStageProperties>().TrapLevel().Value(), startLevel);
    Drive(fmt::format("expect save Level.json trapLevel = {}", startLevel));
    EXPECT_EQ(enemyLevels, std::vector{3});
    EXPECT_TRUE(trapLevels.empty());
}

TEST_F(LevelUpgradeTest, TheBankLowersTrapAndSpeedPricesEachInItsOwnWay) {
    Drive(R"(config gameplay_cost_config {"trap_costs":[1000],"speed_costs":[1000]})");
    Start();
    // Writes skill level 5 straight into the stronghold's record and returns its benefit as a
    // fraction: 2 percent per level would give 0.1.
    const auto learn = [this](std::string name) {
        const Asset<BuildingSkillDefinition> skill("Buildings/Skills/Building_Bank/" + name);
        Get<StrongholdDataProcessor>().Data().GetSkillData(BuildingIdentifiers::BankBuilding).skillLevels[skill->Id()] =
            5;
        return skill->benefitPerLevel * 5 / 100;
    };
    const float trapShare = learn("Skill_TrapCost"), speedShare = learn("Skill_SpeedCost");
    // The trap price loses the share and is rounded to a whole number, while the speed price is
    // divided by one plus the share and keeps its fraction. For a share of 0.1, 1000 becomes 900
    // for a trap and about 909.09 for speed.
    EXPECT_EQ(Get<ITrapUpgradeCostProvider>().GetTrapCost(), RoundToInt(1000 * (1 - trapShare)));
    EXPECT_NEAR(Get<ISpeedUpgradeCostProvider>().GetSpeedCost().ToDouble(), 1000 / (1 + speedShare), 0.01);
}

TEST_F(LevelUpgradeTest, ExactlyEnoughBlobsBuyOneLevelAndSaveAtOnce) {
    Start();
    auto& session = Get<Gameplay::SessionDatabase>();
    // One blob short of the price keeps the button disabled, so the single blob added next tests
    // that a balance equal to the price is enough.
    session.AddBlobs(Get<ISpeedUpgradeCostProvider>().GetSpeedCost() - 1);
    Drive("expect not enabled addSpeedButton");
    session.AddBlobs(1);
    Drive(R"(tap addSpeedButton
             expect not enabled addSpeedButton
             expect save Level.json speedLevel = 2
             expect save Level.json blobsAmount = 0)");
}

TEST_F(LevelUpgradeTest, APriceLoweredUnannouncedShowsAtTheNextPayment) {
    Drive(R"(config gameplay_cost_config {"trap_costs":[1000],"speed_costs":[1000]})");
    Start();
    const auto& button = Runtime::Get<Scenes>().SceneRoot()->Find("addTrapButton")->Require<LevelUpgradeButton>();
    auto& session = Get<Gameplay::SessionDatabase>();
    session.AddBlobs(1);
    EXPECT_EQ(button.components.costLabel->Text(), "1,000");

    // The bank's skills change in the stronghold, and nothing tells the stage.
    const Asset<BuildingSkillDefinition> skill("Buildings/Skills/Building_Bank/Skill_TrapCost");
    // The level is chosen to make the total benefit 10 percent whatever one level gives, which
    // takes the price from 1000 to 900.
    Get<StrongholdDataProcessor>().Data().GetSkillData(BuildingIdentifiers::BankBuilding).skillLevels[skill->Id()] =
        RoundToInt(10 / skill->benefitPerLevel);
    // The label catches up only because the balance changes, which makes the button work out its
    // price again.
    session.AddBlobs(1);
    EXPECT_EQ(button.components.costLabel->Text(), "900");
    EXPECT_FALSE(button.Clickable());
    // Together with the two blobs added before, this makes exactly 900. At the old price the
    // button would still be disabled.
    session.AddBlobs(898);
    EXPECT_TRUE(button.Clickable());
}

TEST_F(LevelUpgradeTest, TheLastTrapEndsTheOffer) {
    Start(R"("trapLevel":1,"blobsAmount":1e12)");
    const int total = Get<LevelView>().TotalTraps();
    // The save starts with one trap, so one purchase fewer than the total reaches the end.
    for (int trap = 1; trap < total; ++trap)
        Drive("tap addTrapButton");
    Drive("expect text \"MAX\"\nexpect not enabled addTrapButton");
    EXPECT_EQ(Record().trapLevel, total);
}

TEST_F(LevelUpgradeTest, AnAdGivesTwoEnemyLevelsAndRestsAllTheAdButtons) {
    Drive("set ads close");
    Start();
    std::vector<int> announced;
    Get<SignalBus>().Subscribe<UpgradeEnemySignal>(owner,
                                                   [&](const UpgradeEnemySignal& s) { announced.push_back(s.Level); });
    // An ad closed early must give nothing, so no level may be announced by the time the wait is
    // over.
    Drive("until control \"+2\"\ntap \"+2\"\nwait 2");
    EXPECT_TRUE(announced.empty());

    // The level goes from 1 to 3 with a single announcement of 3, not one for each level gained.
    // The ad buttons are then hidden for a while, and must be back within 5 seconds.
    Drive(R"(set ads watch
             until control "+2"
             tap "+2"
             until save Level.json enemiesLevel = 3 2
             wait 2.5
             expect not control rewardedAdButton
             until control rewardedAdButton 5)");
    EXPECT_EQ(announced, std::vector{3});
}

TEST_F(LevelUpgradeTest, TrapsForAdsRunOut) {
    Drive("set ads watch");
    Start(R"("trapLevel":1,"speedLevel":99,"remainingExtraAddTrapCount":1)");
    // Waiting for "+2" to return shows that the pause after an ad is over, so a missing "+1" means
    // that its one use is spent.
    Drive(R"(until control "+1"
             tap "+1"
             until save Level.json trapLevel = 2 2
             wait 1
             until control "+2"
             expect not control "+1")");
}

TEST_F(LevelUpgradeTest, SkillsBecomeTheLevelsStats) {
    Drive(
        R"(save Upgrades.json {"incomeLevel":5,"damageLevel":2,"clickPowerLevel":5,"toughEnemyLevel":3,"brickBoostLevel":2})");
    // Trap level 0 also has to be lifted to the stage's start level, with the skills in place.
    Start(R"("trapLevel":0)");
    auto& stats = Get<PlayerStats>();
    EXPECT_FLOAT_EQ(stats.IncomeMultiplier().Value(), 2.8f);
    EXPECT_EQ(stats.Damage().Value(), 3);
    EXPECT_FLOAT_EQ(stats.ClickSpeedMultiplier().Value(), 2.5f);
    EXPECT_EQ(stats.EnemyLevelIncrease().Value(), 3);
    EXPECT_FLOAT_EQ(stats.BrickBoostMultiplier().Value(), 1.4f);
    EXPECT_EQ(Record().trapLevel, Get<ICurrentLevel>().LevelSettings().TrapStartLevel);
}

TEST_F(LevelUpgradeTest, APowerCutCostsAtMostASecondOfEarnings) {
    // Start is not used here, since it would take away the enemies whose deaths bring the
    // earnings.
    Drive(R"(save Level.json {"currentLevel":7,"trapLevel":4,"enemiesLevel":20})");
    EnterLevel();
    Drive(R"(wait 10.3)");
    // A copy, not a reference, because the record is fetched anew after the kill and has to be
    // compared with the value from before it.
    const LargeNumber earned = Record().levelBlobsProgress;
    ASSERT_GT(earned, 0);
    // Slightly more than a second passes, so everything earned up to the copy must have been saved
    // by then. Earnings after it may or may not have been, hence the comparisons with at least.
    Drive("wait 1.02\nkill\nwait 0");
    EXPECT_GE(Record().levelBlobsProgress, earned);
    EXPECT_GE(Record().blobsAmount, earned);
}

} // namespace
} // namespace Velkor
