/*
 * Plays short fights in a running level and compares what enemies, elites, the gate and the
 * rewards leave behind with worked numbers. The fixture starts the game, enters a level and counts
 * kills through the death listeners, so that a test can set them against the blobs and gold paid.
 * Tests move time on with RunFor and Step, and wait out an animation or a delay before they read
 * its result. Bonuses and multipliers are set before the damage that they should affect.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Model.h"
#include "Engine/UI/Input.h"
#include "Engine/UI/Inspection.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/SessionDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/EnemySystem/DeathListeners.h"
#include "Game/Gameplay/BonusSystem/GameBonuses.h"
#include "Game/Gameplay/EnemySystem/Effects/SplatEffect.h"
#include "Game/Gameplay/EnemySystem/EnemyGlobalSpeedController.h"
#include "Game/Gameplay/EnemySystem/StrongholdLuckyLootReward.h"
#include "Game/Gameplay/LevelSystem/DoubleGate.h"
#include "Game/Gameplay/LevelSystem/LevelStats.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Game/Gameplay/VFX/KillRewardTextHandler.h"
#include "Support/CombatTest.h"

#include <filesystem>

namespace Velkor {

namespace {

class EnemyTest : public CombatTest {
protected:
    void SetUp() override {
        Start();
        Enter();
        Get<EnemyDeathListener>().OnEnemyKilled.Subscribe(owner, [this](const EnemyPreset& preset) {
            ++kills;
            rewards += preset.reward;
        });
        Get<EliteDeathListener>().OnEliteKilled.Subscribe(owner, [this] { ++eliteKills; });
    }

    // Luck is certain from level 200 on, at half a percent a level, so 100,000 leaves no roll to
    // chance. The level is written straight into the stronghold's data, and nothing is bought.
    void MakeEveryKillLucky() {
        Get<StrongholdDataProcessor>().Data().GetSkillData("Building_Bank").skillLevels["Skill_LuckyLoot"] = 100'000;
    }

    // Spent objects stay in their group as inactive children, so the active ones alone are
    // counted. The group must exist by then, as the result of Find is used unchecked.
    static int CountShown(std::string_view group) {
        const auto items = Runtime::Get<Scenes>().SceneRoot()->Find(group)->Children();
        return static_cast<int>(std::ranges::count_if(items, &SceneObject::IsActive));
    }

    const Asset<EnemyPreset> golden{"Enemies/Presets/Golden"};
    // Ordinary enemies add to kills and to rewards, by their preset's reward before any
    // multiplier. Elites add to eliteKills alone.
    int kills = 0, eliteKills = 0, rewards = 0;
};

// Ninety enemies set out in four columns from -0.45 to 0.45, just short of the gate at 10. Each
// can be copied once, so 150 kills need at least 60 copies. Rewards are summed for each kill and
// blobs for each hit, and the two agree only if the shares of an enemy add up to its whole reward.
TEST_F(EnemyTest, BlobsPaidEqualTheRewardsOfTheKilledThroughSharesCopiesAndReuse) {
    InLevel<DoubleGateBonus>().ActivateForSession(600);
    // The first blade shares its step with the gate.
    for (const float z : {9.95f, 11.0f, 12.0f})
        AddVolume("Axe", z);
    AddVolume("Kill", 13);
    for (int i = 0; i < 90; ++i) {
        Spawn(i % 3 + 1, {i % 4 * 0.3f - 0.45f, 0, 9});
        RunFor(0.2);
    }
    // The last one spawned still has to walk from 9 to the volume at 13, about four seconds at one
    // unit a second.
    RunFor(6);

    EXPECT_TRUE(Enemies().empty());
    EXPECT_GE(kills, 150);
    EXPECT_NEAR(Blobs(), rewards, 0.01);
    EXPECT_EQ(InLevel<ISessionDatabase>().LevelProgress().Value().ToDouble(), Blobs());
    // Splats and texts outlive the enemies and need this time to go back to their pools.
    RunFor(4);
    for (const char* pool : {"Enemies", "Splat Effects", "Blob Texts"})
        EXPECT_EQ(CountShown(pool), 0) << pool;
}

TEST_F(EnemyTest, MultipliersApplyToBlobsAndLuckOnlyToKills) {
    InLevel<PlayerStats>().IncomeMultiplier().Set(1.5f);
    InLevel<DoubleEarningsBonus>().ActivateForSession(60);
    MakeEveryKillLucky();

    // An Enemy_2 has 4 health and pays 20, so a hit of 1 is worth 5, and income of 1.5 with
    // doubled earnings makes that 15. The second hit counts for the 3 health left, worth 15, and
    // is doubled again by luck because it kills: 90 more. The third finds it dead and must neither
    // pay nor count.
    Enemy& enemy = Spawn(2);
    enemy.TakeDamage(1);
    EXPECT_EQ(Blobs(), 5 * 3);
    enemy.TakeDamage(99);
    enemy.TakeDamage(99);
    EXPECT_EQ(Blobs(), 5 * 3 + 15 * 3 * 2);
    EXPECT_EQ(kills, 1);
}

TEST_F(EnemyTest, OneTurnedGoldenKeepsItsHealthAndPaysGoldAtItsDeathAlone) {
    InLevel<PlayerStats>().IncomeMultiplier().Set(2);
    Enemy& enemy = Spawn(2);
    // This pays a quarter of 20 at double income, which is 10. After the change to gold the blobs
    // stay there: the hit of 2 adds nothing, and the last one gives gold.
    enemy.TakeDamage(1);
    enemy.TurnGold(*golden);
    enemy.TakeDamage(2);
    EXPECT_EQ(enemy.RemainingHealth(), 1);
    enemy.TakeDamage(1);
    EXPECT_EQ(Blobs(), 10);
    EXPECT_EQ(Gold(), 5);
}

TEST_F(EnemyTest, ARestoredHealthIsWholeForTheRewardButNotForTheSize) {
    // An Enemy_3 has 9 health and pays 30; this one comes back from a session with 4.
    Enemy& restored = InLevel<Enemy::Factory>().Create({.Preset = &*Get<EnemySpawnSettings>().EnemyPresets[2],
                                                        .IsDupe = true,
                                                        .PreventScaleEffect = true,
                                                        .OverrideHealth = 4});
    // Its reward is spread over the 4 health it came back with, so a hit of 2 pays half of 30. Its
    // size goes by the preset's 9 instead: 2 left makes 0.3 * 2 / 9 + 0.7, about 0.767.
    EXPECT_EQ(restored.RemainingHealth(), 4);
    restored.TakeDamage(2);
    EXPECT_EQ(Blobs(), 15);
    RunFor(0.8);
    EXPECT_NEAR(restored.Object().LocalScale().x, 0.3f * 2 / 9 + 0.7f, 0.001f);
    restored.TakeDamage(2);
    EXPECT_EQ(Blobs(), 30);
    EXPECT_EQ(kills, 1);
}

TEST_F(EnemyTest, TheFinishPaysNothingAndWhatHasLeftCannotBeReached) {
    // Both leave the field during the run, so they are held by Ref, which then tests as false.
    const Ref<Enemy> enemy = Spawn(1, {0, 0, 19});
    const Ref<EliteEnemy> elite = SpawnElite({3, 0, 19});
    RunFor(1.5);
    EXPECT_FALSE(enemy || elite);
    EXPECT_EQ(Enemies().size() + Elites().size(), 0u);
    EXPECT_EQ(Blobs() + Gold() + kills + eliteKills, 0);
}

TEST_F(EnemyTest, WalksAtItsSpeedSlowsInWhirlwindsAndHurriesAtATap) {
    const SceneObject& walker = Spawn(1).Object();
    // Plays the given time and returns the mean speed along z over it.
    const auto pace = [&](double seconds) {
        const float from = walker.Position().z;
        RunFor(seconds);
        return (walker.Position().z - from) / seconds;
    };
    EXPECT_NEAR(pace(1), 1, 0.05);

    // Two volumes lie over the walker and their effects multiply: a third of a third leaves a
    // ninth of its pace.
    const std::array winds{&AddVolume("Whirlwind", 0, 3), &AddVolume("Whirlwind", 0, 3)};
    RunFor(0.1);
    EXPECT_NEAR(pace(1), 1 / 9.0, 0.01);
    // Turning golden inside keeps it slow, and a volume that is simply removed gives its share back.
    walker.Require<Enemy>().TurnGold(*golden);
    EXPECT_NEAR(pace(1), golden->speed / 9.0, 0.01);
    winds[0]->Destroy();
    winds[1]->SetActive(false);
    RunFor(0.1);
    EXPECT_NEAR(pace(1), golden->speed, 0.05);

    // One press lifts the speed to 2.25, from where it falls back by itself. An even fall to 1.06
    // would average about 1.65, so a mean of 1.4 shows that most of the boost goes early.
    Input::Current().PointerDown({540, 960});
    Runtime::Current().Step();
    EXPECT_FLOAT_EQ(InLevel<EnemyGlobalSpeedController>().Speed(), 2.25f);
    // Holding the finger down does not keep it up.
    EXPECT_NEAR(pace(1), 1.4, 0.07);
    EXPECT_NEAR(InLevel<EnemyGlobalSpeedController>().Speed(), 1.06, 0.02);
}

TEST_F(EnemyTest, OnlyATapOnTheOpenFieldHurriesTheEnemies) {
    Runtime::Get<Resources>().AddFile("Test/BoxLid.xml", R"(<Object layer="MysteryBox">
        <BoxCollider isTrigger="true" size="99 0.1 99"/></Object>)");
    Runtime::Get<Resources>().AddFile("Test/Panel.xml", R"(<Canvas order="100"><Image anchor="fill"/></Canvas>)");
    const std::pair<const char*, float> cases[] = {{"", 2.25f}, {"Test/BoxLid", 1}, {"Test/Panel", 1}};
    for (const auto& [cover, speed] : cases) {
        // Entering again for each case removes the last cover and brings the speed back to 1.
        Enter();
        RunFor(0.5);
        if (*cover)
            Instantiate(Template(cover));
        // The cover needs a step to take its place before the press is tested against it.
        Runtime::Current().Step();
        Input::Current().PointerDown({540, 960});
        Runtime::Current().Step();
        EXPECT_FLOAT_EQ(InLevel<EnemyGlobalSpeedController>().Speed(), speed) << cover;
        Input::Current().PointerUp({540, 960});
        Runtime::Current().Step();
    }
}

TEST_F(EnemyTest, AFreshEnemyDashesOutOfTheTubeAndACopyDoesNot) {
    const auto walked = [this](const SceneObject& enemy, double seconds) {
        const float from = enemy.Position().z;
        RunFor(seconds);
        return enemy.Position().z - from;
    };
    auto& globalSpeed = InLevel<EnemyGlobalSpeedController>();
    // GlobalSpeed comes on top of a base of 1, so 3 turns a pace of 1 into 4 units a second, which
    // is 2 in the half second after the dash.
    globalSpeed.GlobalSpeed = 3;
    Enemy& fresh = InLevel<Enemy::Factory>().Create({.Preset = &*Get<EnemySpawnSettings>().EnemyPresets[0]});
    // Five units a second for a quarter of a second, whatever the global speed; then its own pace times that.
    EXPECT_NEAR(walked(fresh.Object(), 0.25), 1.25, 0.1);
    EXPECT_NEAR(walked(fresh.Object(), 0.5), 2, 0.1);

    globalSpeed.GlobalSpeed = 0;
    // The copy joins the end of the list. It covers 0.25 in a quarter second, where a dash would
    // have taken it 1.25.
    fresh.Duplicate();
    EXPECT_NEAR(walked(Enemies().back()->Object(), 0.25), 0.25, 0.1);
}

TEST_F(EnemyTest, ShrinksWhenHurtAndIsReusedFresh) {
    // With 3 of 9 health left the size is 0.3 * 3 / 9 + 0.7 = 0.8. The enemy then dies small,
    // marked as copied and with a narrowed body, none of which may pass into its next life.
    Enemy& first = Spawn(3);
    first.TakeDamage(6);
    RunFor(0.8);
    EXPECT_NEAR(first.Object().LocalScale().x, 0.8f, 0.001f);
    first.Duplicate();
    // As a black hole leaves those it pulls.
    CapsuleCollider& body = *first.Object().Require<EnemyView>().hitCollider;
    body.SetRadius(0.075f);
    first.TakeDamage(1);
    first.TakeDamage(9);

    // Spawns until the pool hands out the very same object, switching off each other one on the
    // way. The loop ends only because dead enemies are reused, which is also why the reference to
    // the first still holds.
    Enemy* next = nullptr;
    while ((next = &Spawn(2, {5, 0, 0})) != &first)
        next->Object().SetActive(false);
    RunFor(0.8);
    EXPECT_FALSE(first.IsDuped());
    EXPECT_EQ(first.RemainingHealth(), 4);
    EXPECT_EQ(first.Object().LocalScale().x, 1);
    EXPECT_EQ(body.radius, 0.12f);
}

TEST_F(EnemyTest, ASplatOverNoGroundLiesWhereTheEnemyDiedAndSpreadsFromNothingAfterADelay) {
    Spawn(1, {2, 0.5f, 3}).TakeDamage(1);
    const auto splats = Runtime::Get<Scenes>().SceneRoot()->Find("Splat Effects")->Children();
    const auto splat = std::ranges::find_if(splats, &SceneObject::IsActive);
    ASSERT_NE(splat, splats.end());
    const SceneObject& decal = (*splat)->Require<SplatEffect>().splatRenderer->Object();
    EXPECT_EQ(decal.Position(), Vec3(2, 0.5f, 3));
    EXPECT_NEAR(glm::dot(decal.Forward(), Axis::Up), 1, 1e-5f);

    // The delay lasts at least a quarter second. By 0.55 seconds the decal has a size from 0.8 to
    // 1.1 times 0.62, that is 0.496 to 0.682, equal in x and y.
    EXPECT_EQ(decal.LocalScale(), Vec3(0));
    RunFor(0.25);
    EXPECT_EQ(decal.LocalScale(), Vec3(0));
    RunFor(0.3);
    const float size = decal.LocalScale().x;
    EXPECT_EQ(decal.LocalScale(), Vec3(size, size, 1));
    EXPECT_GE(size, 0.8f * 0.62f);
    EXPECT_LE(size, 1.1f * 0.62f);
}

TEST_F(EnemyTest, ACrowdDyingInOneFrameTicksOnceAndLeavesASplatEach) {
    const std::string serviceLog =
        std::filesystem::path(WriteFile("unused", "")).parent_path() / "saves" / "LocalServices.log";
    // Reads the log from its beginning each time, so a count has meaning only as the difference
    // from an earlier one.
    const auto ticks = [&] {
        std::ifstream file(serviceLog);
        int count = 0;
        for (std::string line; std::getline(file, line);)
            count += line.ends_with("haptics: selection");
        return count;
    };
    // All are spawned before the first is hit, so that the deaths follow each other with no spawn
    // between them.
    const auto killCrowd = [&](int size) {
        std::vector<Enemy*> crowd;
        for (int i = 0; i < size; ++i)
            crowd.push_back(&Spawn(1, {0.3f * static_cast<float>(i), 0, 5}));
        for (Enemy* enemy : crowd)
            enemy->TakeDamage(1);
    };
    const auto before = ticks();
    killCrowd(20);
    EXPECT_EQ(ticks() - before, 1);
    EXPECT_EQ(CountShown("Splat Effects"), 20);
    // A death in the very next frame is within the interval, and one a little later is not.
    Runtime::Current().Step();
    killCrowd(1);
    EXPECT_EQ(ticks() - before, 1);
    RunFor(0.05);
    killCrowd(1);
    EXPECT_EQ(ticks() - before, 2);
}

TEST_F(EnemyTest, TheGateCopiesEachOnceAndGoesWithItsBonus) {
    InLevel<DoubleGateBonus>().ActivateForSession(4);
    Enemy& enemy = Spawn(2, {-0.4f, 0, 9});
    enemy.TakeDamage(1);
    SpawnElite({0.3f, 0, 8});
    // Long enough for both to pass the gate, and short enough that the bonus of 4 seconds still
    // holds it up.
    RunFor(3.5);
    enemy.Duplicate();
    ASSERT_EQ(Enemies().size(), 2u);
    // The copy is whole at 4 health although its source had been hurt to 3 before the gate. The
    // call to Duplicate above added none, since the gate had already used up the one copy.
    EXPECT_EQ(Enemies()[1]->Object().Require<Enemy>().RemainingHealth(), 4);

    // An elite may be copied again, but never its copy.
    ASSERT_EQ(Elites().size(), 2u);
    Elites()[1]->Duplicate();
    Elites()[0]->Duplicate();
    EXPECT_EQ(Elites().size(), 3u);

    RunFor(1.2);
    EXPECT_EQ(Runtime::Get<Scenes>().SceneRoot()->GetComponentInChildren<GateTrigger>(), nullptr);
}

TEST_F(EnemyTest, TheBanksLuckDoublesAKillByHalfAPercentAChanceForEachLevel) {
    auto& luck = InLevel<StrongholdLuckyLootReward>();
    // A reference into the stored data, so that each level set below counts from the next roll on.
    int& level = Get<StrongholdDataProcessor>().Data().GetSkillData("Building_Bank").skillLevels["Skill_LuckyLoot"];
    const auto luckyOf = [&](int skillLevel, int rolls) {
        level = skillLevel;
        int lucky = 0;
        for (int i = 0; i < rolls; ++i)
            lucky += luck.Roll();
        return lucky;
    };
    EXPECT_EQ(luckyOf(0, 1000), 0);
    // Level 20 gives a chance of 10 percent, so 1000 of 10,000 rolls. The standard deviation is
    // 30, which makes the tolerance five of them.
    EXPECT_NEAR(luckyOf(20, 10'000), 1000, 150);
    EXPECT_EQ(luckyOf(200, 1000), 1000);
}

TEST_F(EnemyTest, AGateStandsFromTheStartOfARestoredBonusAndComingBackAtOnceGrowsAnother) {
    const auto gates = [] { return Runtime::Get<Scenes>().SceneRoot()->GetComponentsInChildren<GateTrigger>(); };
    // The saved session must be in place before the level is entered, because the level restores
    // the bonus from it.
    Get<SessionDataProcessor>().SessionData() = SavedSessionData{.DoubleGateDuration = 5};
    Enter();
    ASSERT_EQ(gates().size(), 1u);
    EXPECT_EQ(gates()[0]->Object().Position(), Vec3(0, 0, 10));
    // Walked through twice, an enemy is copied once.
    Enemy& walker = Spawn(1, {0, 0, 9});
    RunFor(1.5);
    walker.Object().SetPosition({0, 0, 9});
    RunFor(1.5);
    EXPECT_EQ(Enemies().size(), 2u);

    auto& bonus = InLevel<DoubleGateBonus>();
    while (bonus.IsActive().Value())
        Runtime::Current().Step();
    RunFor(0.1);
    bonus.ActivateForSession(5);
    Runtime::Current().Step();
    ASSERT_EQ(gates().size(), 2u);
    // For a moment the old gate is still leaving while the new one grows. Keeping the new one's
    // mesh allows the check below that it is the new gate which remains, at full size.
    const SceneObject& grown = *gates()[1]->meshTransform;
    EXPECT_LT(grown.LocalScale().x, 0.5f);
    RunFor(0.33);
    EXPECT_EQ(gates().size(), 1u);
    EXPECT_EQ(&*gates()[0]->meshTransform, &grown);
    EXPECT_NEAR(grown.LocalScale().x, 1, 1e-3f);
}

TEST_F(EnemyTest, AnElitePaysAtItsDeathWithoutIncomeAndWithBoostedBricks) {
    InLevel<PlayerStats>().IncomeMultiplier().Set(3);
    InLevel<PlayerStats>().BrickBoostMultiplier().Set(1.5f);
    MakeEveryKillLucky();
    // Stays bound to the stored amount, while the next line copies it as it was before the reward.
    const int& bricks = Get<PlayerDataProcessor>().Data().bricksAmount;
    const int bricksBefore = bricks;

    EliteEnemy& elite = SpawnElite();
    // The elite has 20 health and pays nothing for the first 19, unlike an ordinary enemy, which
    // pays for each hit.
    elite.TakeDamage(19);
    EXPECT_EQ(Blobs(), 0);
    elite.TakeDamage(1);
    EXPECT_EQ(Blobs(), 200);
    EXPECT_EQ(Gold(), 14);
    EXPECT_EQ(bricks - bricksBefore, 8) << "4.5 rounds to 4 before it is doubled";

    EliteEnemy& gilded = SpawnElite();
    gilded.TurnGold(*golden);
    gilded.TakeDamage(20);
    EXPECT_EQ(Gold(), 114);
    EXPECT_EQ(eliteKills, 2);
    RunFor(3);
}

TEST_F(EnemyTest, RewardTextsAreShortKeepApartAndAreCapped) {
    auto& texts = InLevel<KillRewardTextHandler>();
    texts.ShowDamageBlobText(LargeNumber(1 / 3.0), {-2, 0, 0});
    texts.ShowBlobText(1500, {2, 0, 0});
    // This lies 0.1 from the text before it, too close to be shown, so two texts are expected and
    // not three.
    texts.ShowBlobText(1500, {2.1f, 0, 0});
    RunFor(0.3);
    EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"+0.3", "+1.5k"}));

    for (int i = 0; i < 100; ++i)
        texts.ShowGoldText(1, {});
    EXPECT_EQ(CountShown("Blob Texts"), 49);
}

TEST_F(EnemyTest, ALockedTrapSpeedCatchesUpWhenReleased) {
    InLevel<ILockableSpeedStat>().LockSpeed(true);
    // The level set here is kept while the lock holds the effective one at 1, and takes effect on
    // release without being set again.
    InLevel<IStageProperties>().SpeedLevel().Set(4);
    EXPECT_EQ(InLevel<ISpeedStat>().SpeedLevel().Value(), 1);
    InLevel<ILockableSpeedStat>().LockSpeed(false);
    EXPECT_EQ(InLevel<ISpeedStat>().SpeedLevel().Value(), 4);
}

} // namespace

} // namespace Velkor
