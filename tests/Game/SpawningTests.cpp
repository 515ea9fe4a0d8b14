/*
 * Runs whole levels through the combat fixture and checks how enemies reach the field: how fast,
 * as which presets, through which pipes, and what a saved session brings back. A test puts cards
 * and levels into `content`, calls Start with the list of spawn rates and the remote enemy
 * settings, adjusts the deck or the enemy level and then enters. From there RunFor moves game time
 * on while the test counts enemies or reads positions. Get reaches the project's services and
 * InLevel those of the running level, so InLevel has to wait until the level is entered.
 */
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/SessionDataProcessor.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/BonusSystem/BonusTimer.h"
#include "Game/Gameplay/BonusSystem/GameBonuses.h"
#include "Game/Gameplay/EnemySystem/EnemyGlobalSpeedController.h"
#include "Game/Gameplay/EnemySystem/EnemyRateHandler.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/SavedSession/SavedSessionManager.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Game/Gameplay/TubeSystem/IEnemyTube.h"
#include "Game/Gameplay/TubeSystem/TubeView.h"
#include "Support/CombatTest.h"

namespace Velkor {

namespace {

class SpawningTest : public CombatTest {
protected:
    // This basic tube adds nothing to either rate, so the stage's list alone decides unless a test
    // sets the card again.
    SpawningTest() { SetCard("basic_tube", 0, 0); }

    // Writes the card as a content file, so call it before Start. Each level above the first adds
    // 1 to the enemy rate: a base of 0.5 gives 1.5 at level 2.
    void SetCard(const std::string& id, float enemyRate, float eliteRate) {
        content["Tubes/" + id + ".json"] = fmt::format(
            R"({{"kind": "Tube", "id": "{0}", "tubeTemplateReference": "Tubes/Models/{0}", "attributePerLevel": {{"enemyRate": 1}},
                 "baseAttributes": {{"enemyRate": {1}, "eliteEnemyRate": {2}}}}})",
            id, enemyRate, eliteRate);
    }

    // The level is set before entering, so the first spawns already come at its rate.
    void EnterAtEnemyLevel(int level) {
        Get<LevelDataProcessor>().SetEnemyLevel(level);
        Enter();
    }

    int Count(std::string_view preset) {
        return static_cast<int>(std::ranges::count_if(
            Enemies(), [&](const EnemyView* view) { return view->enemyConfig->assetName == preset; }));
    }

    // Returns a copy, which later saves and relaunches leave as it is.
    SavedSessionData Save() {
        InLevel<SavedSessionManager>().SaveSession();
        return *Get<SessionDataProcessor>().SessionData();
    }
};

TEST_F(SpawningTest, TheRateFollowsTheListWithTheCardsShareAndThenAFormula) {
    SetCard("basic_tube", 0.5f, 0);
    // With the card's 1.5, level 1 gives 2 + 1.5 = 3.5 and level 2 gives 3 + 1.5 = 4.5. Level 3 is
    // already past the list, so the 99 goes unused. The values expected there fit 1 + level / 10
    // without the card: 1.3 at level 3 and 6 at level 50.
    Start("[2, 3, 99]");
    Get<DeckDataProcessor>().AddTubeCard("basic_tube", 1);
    Get<DeckDataProcessor>().GetCardData("basic_tube").level = 2;
    EnterAtEnemyLevel(1);
    const Reactive<float>& rate = InLevel<IEnemySpawnRate>().SpawnRate();
    EXPECT_EQ(rate.Value(), 3.5f) << "the card counts from the start";
    for (const auto& [level, expected] : {std::pair{0, 0.0f}, {2, 4.5f}, {3, 1.3f}, {50, 6.0f}}) {
        SetEnemyLevel(level);
        EXPECT_FLOAT_EQ(rate.Value(), expected) << level;
    }
}

TEST_F(SpawningTest, ToughTiersReplacePlainEnemiesAndTheSkillRaisesAll) {
    // The total stays at 4 a second, 40 in 10.1 seconds, because tougher enemies take the place of
    // plain ones. The last bracket opens at level 3, so its rate of 9 plays no part at level 2.
    Start("[4, 4, 4]", R"({"spawn_settings": {"level_brackets": [1, 2, 3], "enemy_rates": [0.4, 0.3, 9]},
                          "enemies": {"Enemy_2": {"health": 77, "reward": 3}}})");
    EnterAtEnemyLevel(2);
    RunFor(10.1);
    EXPECT_EQ(Enemies().size(), 40u);
    EXPECT_NEAR(Count("Enemy_2"), 7, 1);
    EXPECT_NEAR(Count("Enemy_3"), 2, 1);
    EXPECT_EQ(Spawn(2).RemainingHealth(), 77);

    // An increase of 500 goes far beyond the presets, and the newest enemy then gets the last one.
    InLevel<PlayerStats>().EnemyLevelIncrease().Set(500);
    RunFor(1);
    EXPECT_EQ(Enemies().back()->enemyConfig, &*Get<EnemySpawnSettings>().EnemyPresets.back());
}

TEST_F(SpawningTest, ToughTiersOpenOnlyWhenTheRateChanges) {
    Start("[2, 2, 2]", R"({"spawn_settings": {"level_brackets": [2], "enemy_rates": [9]}})");
    EnterAtEnemyLevel(1);
    // The list gives level 2 the same rate as level 1, so the spawner does not hear of it.
    SetEnemyLevel(2);
    RunFor(3);
    EXPECT_EQ(Count("Enemy_2"), 0);
    EXPECT_GE(Count("Enemy_1"), 5);
    // Level 3 is past the list, and its rate is new.
    SetEnemyLevel(3);
    // The rate is now 1 + 3 / 10 = 1.3 a second, nearly 4 enemies in 3 seconds. The tier's rate of
    // 9 is far above that, so it can claim each of them.
    RunFor(3);
    EXPECT_GE(Count("Enemy_2"), 3);
}

TEST_F(SpawningTest, AFullFieldHoldsSpawnsBackUntilThereIsRoom) {
    content["Levels/Level_1.json"] =
        R"({"targetMoney": 0, "maxEnemyCount": 3, "levelGameplayReference": "Test/Field"})";
    Start();
    EnterAtEnemyLevel(1);
    RunFor(5);
    ASSERT_EQ(Enemies().size(), 3u);
    // Switching an enemy off takes it out of Enemies(), which ends the loop. One step later a
    // single enemy stands there: the spawns missed at the limit don't come in a burst.
    while (!Enemies().empty())
        Enemies().back()->Object().SetActive(false);
    Runtime::Current().Step();
    EXPECT_EQ(Enemies().size(), 1u);
}

TEST_F(SpawningTest, OddRemoteValuesStillSpawn) {
    for (const char* enemies : {"{}", R"({"spawn_settings": {"level_brackets": [1, 2, 3], "enemy_rates": []}})",
                                R"({"spawn_settings": {"level_brackets": [-2147483648], "enemy_rates": [1, 2]}})",
                                R"({"enemies": {"Enemy_1": {}}})"}) {
        Start("[]", enemies);
        EnterAtEnemyLevel(4);
        AddVolume("Axe", 2);
        RunFor(3);
        EXPECT_FALSE(Enemies().empty()) << enemies;
    }
}

TEST_F(SpawningTest, ElitesWaitForABusyFieldAndComeSoonerByTheirTicks) {
    SetCard("basic_tube", 0, 29);
    // A rate of 4.9 is just too low for elites, and 5 is enough. The progress still reads 300
    // after 2 seconds at level 1, so the wait runs from the switch to level 2.
    Start("[4.9, 5, 5]");
    EnterAtEnemyLevel(1);
    RunFor(2);
    EXPECT_EQ(Save().EliteSpawnProgress, 300);
    SetEnemyLevel(2);
    RunFor(8.8);
    EXPECT_EQ(Elites().size(), 0u);
    RunFor(0.4);
    EXPECT_EQ(Elites().size(), 1u);
}

TEST_F(SpawningTest, TicksThatUseUpTheWholeCycleBringAnEliteASecond) {
    // Both rates bring one elite a second, 3 in 3.5 seconds, so going beyond the cycle gains
    // nothing more.
    for (const float eliteRate : {29.9f, 40.0f}) {
        SetCard("basic_tube", 0, eliteRate);
        Start("[5, 5, 5]");
        EnterAtEnemyLevel(2);
        RunFor(3.5);
        EXPECT_EQ(Elites().size(), 3u);
    }
}

TEST_F(SpawningTest, EachKindOfTubeLetsItsOwnNumberOut) {
    const struct {
        std::string id;
        size_t least, most;
    } kinds[] = {{"basic_tube", 11, 11}, {"steel_tube", 11, 11},  {"no_such_tube", 11, 11}, {"glacier_tube", 11, 11},
                 {"fast_tube", 17, 17},  {"double_tube", 22, 22}, {"shotgun_tube", 8, 8},   {"chaotic_tube", 12, 20}};
    for (const auto& kind : kinds) {
        if (kind.id != "no_such_tube")
            SetCard(kind.id, 0, 0);
        // Four entries keep level 3 on the list, at 2 a second: 5.8 seconds make 11.6, so 11
        // enemies. The fast tube's 17 fits one and a half times that, 17.4, and the double tube's
        // 22 is two for each of the 11.
        Start("[2, 2, 2, 2]");
        Get<DeckDataProcessor>().EquipTube(kind.id);
        EnterAtEnemyLevel(3);
        RunFor(5.8);
        EXPECT_GE(Enemies().size(), kind.least) << kind.id;
        EXPECT_LE(Enemies().size(), kind.most) << kind.id;
    }
}

TEST_F(SpawningTest, PipesTakeTurns) {
    content["Test/Field.xml"] = Field(R"(<Object position="-5 0 0"/><Object position="5 0 0"/>)");
    Start();
    EnterAtEnemyLevel(1);
    RunFor(2.2);
    ASSERT_EQ(Enemies().size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Enemies()[i]->Object().Position().x > 0, i % 2 == 1);
}

TEST_F(SpawningTest, APipeBulgesByTheFlowAndOnceForSpawnsCloseTogether) {
    // Spawns nothing, so feeding the tube by hand moves the pipe without adding enemies.
    struct Nobody final : IEnemySpawnAction {
        void Spawn(Vec3, Quat) const override {}
    } nobody;
    SetCard("basic_tube", 1.5f, 0);
    Start("[6.5, 6.5]");
    Get<DeckDataProcessor>().AddTubeCard("basic_tube", 1);
    EnterAtEnemyLevel(1);
    // The spawner's own count stands still.
    InLevel<EnemyGlobalSpeedController>().GlobalSpeed = -1;
    const TubeView& pipe = *InLevel<LevelView>().tubeViews.at(0);
    // Two spawns `gap` seconds apart: whether the second starts the bulge over, and how high it goes.
    const auto bulge = [&](double gap) {
        InLevel<IEnemyTube>().AddEnemy(nobody);
        RunFor(gap);
        // Read right before the second spawn: a lower weight one step later means that the bulge
        // began anew.
        const float before = pipe.CurrentBlendShapeWeight();
        InLevel<IEnemyTube>().AddEnemy(nobody);
        Runtime::Current().Step();
        const bool startsOver = pipe.CurrentBlendShapeWeight() < before;
        float highest = 0;
        for (int frame = 0; frame < 60; ++frame, Runtime::Current().Step())
            highest = std::max(highest, pipe.CurrentBlendShapeWeight());
        return std::pair(startsOver, highest);
    };
    // The card's 1.5 a second times its 1.5 and the list's 6.5 of the rate: 12 of the 16 that bulge it fully.
    const auto [startsOver, highest] = bulge(0.1);
    EXPECT_FALSE(startsOver);
    // The share of 12 / 16 applies to the 75 above a base of 25, so the peak is 81.25.
    EXPECT_NEAR(highest, 25 + 75 * 12 / 16.0f, 1);
    EXPECT_TRUE(bulge(0.25).first);
}

TEST_F(SpawningTest, TheGlacierSlowsThoseBeforeItOnlyWhileItBlows) {
    Start();
    Get<DeckDataProcessor>().EquipTube("glacier_tube");
    Enter();
    // Runs to 5.1 on the game clock however long entering took, a moment at which the glacier
    // blows.
    RunFor(5.1 - Time::Now());
    const SceneObject& walker = Spawn(1, {0, 0, 1}).Object();
    RunFor(1.5);
    EXPECT_NEAR(walker.Position().z, 1.5f, 0.05f);
    RunFor(1.5);
    // The first 1.5 seconds brought 0.5, a third of the full pace of 1 a second. The 1.22 since
    // then fits a blow that ends about 0.4 seconds in: 0.4 / 3 + 1.1 is about 1.23.
    EXPECT_NEAR(walker.Position().z, 2.72f, 0.1f);
}

TEST_F(SpawningTest, TheLevelDeclaresItsSpawnSignalForItselfAlone) {
    Start();
    Enter();
    int heard = 0;
    InLevel<SignalBus>().Subscribe<LevelCreateSignal>(owner, [&] { ++heard; });
    InLevel<SignalBus>().Fire(LevelCreateSignal{});
    EXPECT_EQ(heard, 1);
    EXPECT_ANY_THROW(Get<SignalBus>().Subscribe<LevelCreateSignal>(owner, [&] { ++heard; }));
}

TEST_F(SpawningTest, ABlowWhoseTubeIsGoneEndsQuietly) {
    Start();
    Get<DeckDataProcessor>().EquipTube("glacier_tube");
    Enter();
    RunFor(5.1 - Time::Now());
    InLevel<LevelView>().tubeViews.at(0)->Object().Destroy();
    // Nothing is asserted: the test passes when the rest of the blow runs out without an exception
    // or a crash.
    RunFor(2.5);
}

using SavedSessionTest = SpawningTest;

TEST_F(SavedSessionTest, LeavingAndComingBackRestoresEnemiesElitesAndTimersOnce) {
    Start("[5, 5, 5]");
    EnterAtEnemyLevel(1);
    // The 3.5 seconds below leave 56.5 of the 60, which the session holds as 57. The elite
    // progress falls by 1 a second meanwhile, from 300 to 296.5.
    InLevel<DoubleEarningsBonus>().ActivateForSession(60);
    Spawn(3, {4, 0, 1}).TakeDamage(2);
    SpawnElite({-4, 0, 1}).TakeDamage(5);
    RunFor(3.5);
    const SavedSessionData left = Save();
    ASSERT_GT(left.EnemyData->size(), 10u);
    ASSERT_NEAR(left.EliteSpawnProgress, 296.5, 0.1);
    const double blobs = Blobs();

    // Golden ones have no number to be saved by.
    Spawn(1, {8, 0, 0}).TurnGold(*Asset<EnemyPreset>("Enemies/Presets/Golden"));
    Save();
    // Writes the level data, so that after the relaunch Enter alone finds the enemy level and the
    // blobs.
    Get<LevelDataProcessor>().Process();
    Start("[5, 5, 5]");
    Enter();
    // Entering uses the session up, so the same enemies can't be restored twice.
    EXPECT_FALSE(Get<SessionDataProcessor>().SessionData());
    EXPECT_EQ(Blobs(), blobs);

    const SavedSessionData back = Save();
    EXPECT_EQ(back.EliteSpawnProgress, left.EliteSpawnProgress);
    EXPECT_EQ(back.DoubleEarningsDuration, 57);
    // Equal sizes also show that the golden enemy was left out, since `left` was saved before it
    // came.
    for (const auto list : {&SavedSessionData::EnemyData, &SavedSessionData::EliteData}) {
        ASSERT_EQ((back.*list)->size(), (left.*list)->size());
        for (size_t i = 0; i < (left.*list)->size(); ++i) {
            const EnemySessionData &was = (left.*list)->at(i), &is = (back.*list)->at(i);
            EXPECT_EQ(is.Position.ToVector3(), was.Position.ToVector3());
            EXPECT_NEAR(is.Rotation.y, was.Rotation.y, 0.01);
            EXPECT_EQ(std::pair(is.ConfigIndex, is.Health), std::pair(was.ConfigIndex, was.Health));
        }
    }

    // They walk on, without the dash of a new one.
    const SceneObject& hurt = Enemies().front()->Object();
    EXPECT_EQ(hurt.Require<Enemy>().RemainingHealth(), 7);
    RunFor(0.5);
    EXPECT_NEAR(hurt.Position().z - left.EnemyData->front().Position.z, 0.5f, 0.05f);
}

TEST_F(SavedSessionTest, AnEnemyOfAnUnknownKindIsLeftOut) {
    Start();
    // Indices count from zero, so 1 is Enemy_2. 999 and -1 name no preset and are skipped without
    // stopping the entry between them.
    Get<SessionDataProcessor>().SessionData() = SavedSessionData{
        .EliteSpawnProgress = 9,
        .EnemyData = {
            {{.ConfigIndex = 999, .Health = 1}, {.ConfigIndex = 1, .Health = 1}, {.ConfigIndex = -1, .Health = 1}}}};
    Enter();
    EXPECT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(Count("Enemy_2"), 1);
    EXPECT_FALSE(Get<SessionDataProcessor>().SessionData());
}

TEST_F(SavedSessionTest, EarningsReachTheDiskWithinASecond) {
    Start();
    Enter();
    Spawn(1).TakeDamage(1);
    RunFor(1.1);
    // Asks the database and not the processor, whose data in memory could show the 10 blobs before
    // they were written.
    EXPECT_EQ(Get<IDatabase>().LoadData<Database::LevelData>().blobsAmount, 10);
}

} // namespace

} // namespace Velkor
