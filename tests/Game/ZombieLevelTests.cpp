/*
 * Loads a small zombie level built from in-memory content and checks how its parts act on each
 * other: waves, zombies, base, turrets, rockets, threat and rewards. The constructor fills in
 * default areas, enemy kinds and one gun; a test may overwrite these before Enter, which launches
 * the game, writes the event's record and loads the level. From then on InLevel reaches the
 * level's own container and signal bus, while Get reaches the application's. Time moves only when
 * a test steps frames, so delays, distances and damage can be checked as exact numbers.
 */
#include "Engine/Animation/Animator.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Gameplay/EnemySystem/EnemyHealthHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/UI/Progress/ILevelProgress.h"
#include "Game/Gameplay/VFX/BlobText.h"
#include "Game/Zombie/Level/ZombieBase.h"
#include "Game/Zombie/Level/ZombieLevelServices.h"
#include "Game/Zombie/Level/ZombieTurrets.h"
#include "Game/Zombie/Level/ZombieWaves.h"
#include "Game/Zombie/Level/Zombies.h"
#include "Support/ProjectTest.h"

namespace Velkor {
namespace {

/// The level's own installers on a bare field: zombies come out at z = 8 and walk to a base whose front is at z = 0.
/// Nothing starts the waves but the test. The turrets are listed as `turrets` gives them, by template.
class ZombieLevelTest : public ProjectTest {
protected:
    ZombieLevelTest() {
        // A threat rate of 0 keeps the threat fixed unless a test sets its own area, and the
        // targets 1000, 2000 and 3000 tell the areas apart.
        SetArea(1,
                R"("targetMoney": 1000, "baseThreatLevel": 0.5, "highestThreatLevel": 0.8, "threatIncreaseRate": 0)");
        SetArea(2, R"("targetMoney": 2000)");
        SetArea(3, R"("targetMoney": 3000)");
        // Two kinds that the cap lets in, and one that it keeps out. Spawned by hand they stand still.
        content["Zombie/Level/Kinds.json"] = R"({"enemyPoolEntries": [
            {"poolSize": 4, "type": "Zombie", "template": "Zombie/Level/Zombie", "preset": "Test/Walker", "spawnRate": 1},
            {"poolSize": 2, "type": "FatZombie", "template": "Zombie/Level/Zombie", "preset": "Test/Fat",
             "spawnRate": 1, "minThreatLevel": 0.6},
            {"poolSize": 1, "type": "GiantZombie", "template": "Zombie/Level/Giant", "preset": "Test/Giant",
             "spawnRate": 1, "minThreatLevel": 0.9}]})";
        // Walks at 2 units a second, so it needs about four seconds from the spawn point to the
        // base.
        content["Test/Walker.json"] = R"({"health": 100, "reward": 1, "speed": 2, "scale": 1.8,
            "shape": "Zombie/Level/Shapes/Zombie", "preventShrinkingOnDamage": true})";
        content["Test/Fat.json"] = R"({"health": 100, "reward": 4, "speed": 2, "scale": 2,
            "shape": "Zombie/Level/Shapes/FatZombie", "preventShrinkingOnDamage": true})";
        content["Test/Giant.json"] = R"({"health": 100, "reward": 50, "speed": 2, "scale": 3,
            "shape": "Zombie/Level/Shapes/GiantZombie"})";
        // The preset that Place uses by default. At speed 0 a zombie stays at the distance a test
        // has chosen for it, and its reward of 3 differs from that of the other presets.
        content["Test/Still.json"] = R"({"health": 100, "reward": 3, "speed": 0, "scale": 1.8,
            "shape": "Zombie/Level/Shapes/Zombie", "preventShrinkingOnDamage": true})";
        SetTurrets({"GunTurret"});
    }

    // Takes the fields without their outer braces, which the format adds, and replaces whatever
    // the area held before. It has effect only if called before the level is loaded.
    void SetArea(int area, std::string_view fields) {
        content[fmt::format("Levels/ZombieOutbreak/Zombie_Area_{}.json", area)] = fmt::format("{{{}}}", fields);
    }

    /// At x = -1.5, z = 2 and further along z, in the order bought.
    void SetTurrets(std::vector<std::string> kinds) {
        // Turrets stand 3 apart, so three kinds come to z = 2, 5 and 8. An empty list gives a
        // level without turrets.
        std::string turrets;
        float z = 2;
        for (const std::string& kind : kinds) {
            turrets += fmt::format(R"(<Object template="Zombie/Level/Turrets/{}" position="-1.5 0 {}"/>)", kind, z);
            z += 3;
        }
        // The whole level is written anew on each call, so the last call before Enter counts. The
        // doubled braces in the text format leave {0} in the content for the game to fill in.
        content["Test/ZombieLevel.xml"] = fmt::format(R"(<Object>
            <Object><ZombieOutbreak.GameInstaller/><ZombieOutbreak.LevelSystemInstaller/><FastForwardInstaller/></Object>
            <Object><ZombieOutbreak.LevelInstaller/>
              <Object name="levelView">
                <LevelView Settings.trapSettings.trapViews="turrets/*" spawnPoints="spawnPoints/*"/>
                <PlaneCollider/>
                <Object name="spawnPoints"><Object position="0 0 8" rotation="0 90 0"/></Object>
                <Object name="turrets">{}</Object>
                <Object template="Zombie/Level/Base" position="0 0 -0.5"/>
              </Object>
            </Object>
            <Object>
              <ZombieOutbreak.EnemySystemInstaller enemyPoolEntries="Zombie/Level/Kinds" splatEffectTemplate="Enemies/Splat"/>
              <ZombieOutbreak.VFXInstaller blobTextTemplate="Game/BlobText" killTextSettings.meatTextFormat="+{{0}}"/>
              <RocketProjectileInstaller projectileTemplate="Zombie/Level/Turrets/Rocket" initialSize="2"/>
            </Object></Object>)",
                                                      turrets);
    }

    /// With that record of the event.
    void Enter(int stage = 1, int baseLevel = 0) {
        // Launches anew on every call, so a test can enter several times in a loop with different
        // content. References taken from an earlier level must be fetched again afterwards.
        Launch();
        RunFor(0.5);
        // The record is written before the level loads, because the level takes its area and
        // starting meat from it.
        Get<ZombieDataProcessor>().Data().currentStage = stage;
        Get<ZombieDataProcessor>().Data().baseHealthLevel = baseLevel;
        Runtime::Get<Scenes>().Load(Template("Test/ZombieLevel"));
        // One frame, so that the freshly loaded level has taken its first step before a test looks
        // at it.
        Runtime::Current().Step();
    }

    // Resolves from the open scene's container, so it needs a level that Enter or a direct load
    // has opened.
    template <class T>
    T& InLevel() {
        return Runtime::Get<Scenes>().SceneRoot()->GetContainer().Resolve<T>();
    }

    // Goes to the level's bus. Until it is fired the spawner holds its zombies back.
    void StartWaves() { InLevel<SignalBus>().Fire(GameStartedSignal{}); }

    /// As a player does: a ticket pays for the first use at once.
    void FastForward() {
        Get<PlayerDataProcessor>().AddSkipAds(1);
        InLevel<FastForwardController>().ToggleFastForward();
    }

    /// A zombie that stands where it is put, facing -z.
    ZombieEnemy& Place(Vec3 position, const std::string& preset = "Test/Still") {
        // Uses the factory of the ordinary kind whatever the preset, so placed zombies share one
        // pool. They bypass the spawner, which means that they need no started waves.
        return InLevel<ZombieFactories>().Create(ZombieEnemyType::Zombie, {.Position = position,
                                                                           .Rotation = Euler(Vec3(0, 180, 0)),
                                                                           .Preset = &*Asset<EnemyPreset>(preset),
                                                                           .IsDupe = true,
                                                                           .PreventScaleEffect = true});
    }

    static float Health(ZombieEnemy& zombie) { return zombie.RemainingHealth(); }
    const std::vector<EnemyView*>& Zombies() { return InLevel<EnemyRegistry>().Enemies(); }
    // Throws if the index is out of range or the trap does not track enemies, so a wrong setup
    // fails here and not at some later check.
    EnemyTrackingTrap& Turret(int index) {
        return dynamic_cast<EnemyTrackingTrap&>(*InLevel<LevelView>().TrapViews().at(index));
    }
    ZombieBaseController& Base() { return InLevel<ZombieBaseController>(); }
    ZombieOutbreak::LevelUpgradesController& Upgrades() { return InLevel<ZombieOutbreak::LevelUpgradesController>(); }
};

TEST_F(ZombieLevelTest, TheRecordsStageChoosesTheAreaTheLabelAndTheStartingMeat) {
    // A record's stage and base level, with the target and starting meat they should lead to.
    struct Case {
        int stage, baseLevel;
        double target, meat;
    };
    // Stages outside 1 to 3 use the nearest area: 0 plays area 1 and 4 plays area 3. Each base
    // level gives 3 meat, so level 5 starts with 15.
    for (const Case c :
         {Case{0, 0, 1000, 0}, Case{1, 2, 1000, 6}, Case{2, 5, 2000, 15}, Case{3, 1, 3000, 3}, Case{4, 0, 3000, 0}}) {
        SCOPED_TRACE(c.stage);
        Enter(c.stage, c.baseLevel);
        EXPECT_EQ(InLevel<ZombieLevelSettings>().targetMoney.ToDouble(), c.target);
        EXPECT_EQ(InLevel<ISessionDatabase>().Blobs().Value().ToDouble(), c.meat);
        // Unlike the area, the index is not clamped: stage 4 gives 3 although it plays the third
        // area, and stage 0 gives -1.
        EXPECT_EQ(InLevel<ILevelController>().LevelIndex(), c.stage - 1) << "the progress view shows the event's stage";
        EXPECT_EQ(InLevel<ITrapStat>().TrapLevel().Value(), 1);
        EXPECT_EQ(InLevel<ISpeedStat>().SpeedLevel().Value(), 1);
    }
}

TEST_F(ZombieLevelTest, TheLevelAnnouncesItsStartAndItsCompletionOnItsOwnBusOnly) {
    // Spells out the steps of Enter, because the recorders have to be in place before the level
    // loads and announces its start.
    Launch();
    const auto started = Record<ZombieStageStartSignal>();
    const auto completedAppWide = Record<ZombieStageCompleteSignal>();
    Get<ZombieDataProcessor>().Data().currentStage = 2;
    Runtime::Get<Scenes>().Load(Template("Test/ZombieLevel"));
    Runtime::Current().Step();
    ASSERT_EQ(started->size(), 1u);
    EXPECT_EQ(started->front().Stage, 2);

    int completions = 0;
    InLevel<SignalBus>().Subscribe<ZombieStageCompleteSignal>(owner, [&] { ++completions; });
    auto& session = InLevel<ZombieOutbreak::SessionDatabase>();
    // 1999 stays one short of area 2's 2000. The next point completes the stage, and the 5 after
    // it count as progress without completing it again.
    session.AddProgress(1999);
    EXPECT_EQ(completions, 0);
    session.AddProgress(1);
    session.AddProgress(5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(completedAppWide->empty());
    EXPECT_EQ(InLevel<ILevelProgress>().ProgressString(), "2,005/2,000");
}

TEST_F(ZombieLevelTest, TheThreatGrowsToItsCapTwiceAsFastUnderFastForward) {
    // Growth of 0.1 a second with a cap of 0.5, in place of the fixed threat that the constructor
    // sets.
    SetArea(1, R"("targetMoney": 1000, "baseThreatLevel": 0.1, "highestThreatLevel": 0.5, "threatIncreaseRate": 0.1)");
    Enter();
    std::vector<float> announced;
    auto& threat = InLevel<ThreatLevelController>();
    threat.OnThreatLevelChange.Subscribe(owner, [&](float level) { announced.push_back(level); });
    const float start = threat.ThreatLevel();
    RunFor(1);
    // The tolerance covers the frames' rounding, since the growth is added up frame by frame.
    EXPECT_NEAR(threat.ThreatLevel() - start, 0.1f, 0.005f);
    FastForward();
    RunFor(1);
    // 0.1 from the first second and 0.2 from the doubled one.
    EXPECT_NEAR(threat.ThreatLevel() - start, 0.3f, 0.01f);
    EXPECT_EQ(Time::Scale(), 1) << "fast forward leaves the engine's clock alone";
    // From about 0.4 the cap is half a second away, so the remaining time shows that the threat
    // stays at exactly 0.5.
    RunFor(12);
    EXPECT_EQ(threat.ThreatLevel(), 0.5f);
    EXPECT_EQ(announced.size(), 1u) << "at most every 10 seconds";
}

TEST_F(ZombieLevelTest, ZombiesComeByTierOnceTheWavesStartAndStopAtTheTarget) {
    // A threat of 0.7 admits the fat kind, which needs 0.6. The giant needs 0.9, above the cap of
    // 0.8, and so gets no factory at all.
    SetArea(1, R"("targetMoney": 60, "baseThreatLevel": 0.7, "highestThreatLevel": 0.8, "threatIncreaseRate": 0)");
    // They stay near where they come out, so that none reaches the base.
    content["Test/Walker.json"] = R"({"health": 100, "reward": 1, "speed": 0, "scale": 1.8,
        "shape": "Zombie/Level/Shapes/Zombie"})";
    content["Test/Fat.json"] = R"({"health": 100, "reward": 4, "speed": 0, "scale": 2,
        "shape": "Zombie/Level/Shapes/FatZombie"})";
    Enter();
    EXPECT_TRUE(InLevel<ZombieFactories>().Contains(ZombieEnemyType::FatZombie));
    EXPECT_FALSE(InLevel<ZombieFactories>().Contains(ZombieEnemyType::GiantZombie)) << "beyond the stage's cap";
    auto& spawner = InLevel<ZombieOutbreak::EnemySpawner>();
    RunFor(2);
    EXPECT_TRUE(Zombies().empty()) << "nothing comes before the waves start";
    // The first tier opens with a full count of 1, which is why a zombie appears on the first
    // frame after the start.
    EXPECT_EQ(spawner.Tiers()[0].Count, 1) << "the first zombie waits for the start";

    StartWaves();
    Runtime::Current().Step();
    ASSERT_EQ(Zombies().size(), 1u);
    EXPECT_EQ(Zombies()[0]->enemyConfig, &*Asset<EnemyPreset>("Test/Walker"));
    const Vec3 spawned = Zombies()[0]->Object().Position();
    // Zombies are scattered around the spawn point, up to 0.75 to either side and about 1 along z.
    EXPECT_LE(std::abs(spawned.x), 0.75f);
    EXPECT_NEAR(spawned.z, 8, 1.01f);
    EXPECT_NEAR(Zombies()[0]->Object().Forward().z, -1, 0.01f) << "turned away from the spawn point's own facing";

    // The giant's reward counts toward the final phase although it never comes.
    int fat = 0;
    // Plays 30 seconds frame by frame, so that the reward gained in a frame shows which kind came:
    // 1 for the walker, 4 for the fat one.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        const int before = spawner.TotalSpawnedReward();
        Runtime::Current().Step();
        const int gained = spawner.TotalSpawnedReward() - before;
        if (before >= 60 - 50)
            EXPECT_TRUE(gained == 0 || gained == 1) << "only the first kind in the final phase";
        fat += gained >= 4;
    }
    // Guards the loop above: it would prove little if the second kind had never come before the
    // final phase.
    EXPECT_GT(fat, 0);
    // With steps of 1 in the final phase the sum lands on 60 exactly and stops there. A fat zombie
    // near the end could have overshot it.
    EXPECT_GE(spawner.TotalSpawnedReward(), 60);
    EXPECT_LT(spawner.TotalSpawnedReward(), 61);
}

TEST_F(ZombieLevelTest, TheFirstKindsOpeningZombieWaitsForMoreThanOneOnceTheWaveNearsItsTarget) {
    // No threat, so nothing gathers and tier 0 keeps its opening count of exactly 1. The giant's reward of 50 counts
    // as the highest although the cap keeps it out, so at a target of 50 the final phase has begun from the start.
    for (const auto& [target, comes] : {std::pair{50, 0u}, {51, 1u}}) {
        SCOPED_TRACE(target);
        // The final phase starts once the spawned reward reaches the target less 50. With nothing
        // spawned, 0 >= 50 - 50 holds at once, while at a target of 51 it does not.
        SetArea(1, fmt::format(R"("targetMoney": {}, "baseThreatLevel": 0, "highestThreatLevel": 0.8, )"
                               R"("threatIncreaseRate": 0)",
                               target));
        // Without a turret, none of the zombies counted below can be shot.
        SetTurrets({});
        Enter();
        StartWaves();
        RunFor(2);
        EXPECT_EQ(Zombies().size(), comes);
        // Spawning uses up a count of 1, so the tier is left at 0 when the zombie came and keeps
        // its 1 when it did not.
        EXPECT_EQ(InLevel<ZombieOutbreak::EnemySpawner>().Tiers()[0].Count, 1.0f - static_cast<float>(comes));
    }
}

TEST_F(ZombieLevelTest, ABacklogComesOneZombieAFrameUntilTheBasesFallStopsTheWaves) {
    // A share so large that the first kind gathers dozens of zombies a frame.
    content["Zombie/Level/Kinds.json"] = R"({"enemyPoolEntries": [
        {"poolSize": 8, "type": "Zombie", "template": "Zombie/Level/Zombie", "preset": "Test/Walker",
         "spawnRate": 1000}]})";
    SetTurrets({});
    Enter();
    StartWaves();
    auto& spawner = InLevel<ZombieOutbreak::EnemySpawner>();
    for (int frame = 1; frame <= 5; ++frame) {
        Runtime::Current().Step();
        // A walker's reward is 1, so the spawned reward equals the number of zombies and has to
        // match the frame number.
        EXPECT_EQ(spawner.TotalSpawnedReward(), frame) << "one a frame, whatever the count";
    }
    EXPECT_GT(spawner.Tiers()[0].Count, 50) << "the rest waits its turn";

    InLevel<SignalBus>().Fire(BaseDestroyedSignal{});
    // Read straight after the signal, with no frame in between, so that any later gathering would
    // show as a difference.
    const float waiting = spawner.Tiers()[0].Count;
    RunFor(1);
    EXPECT_EQ(spawner.TotalSpawnedReward(), 5);
    EXPECT_EQ(spawner.Tiers()[0].Count, waiting) << "nothing gathers once the base has fallen";
}

TEST_F(ZombieLevelTest, StrikesTakeWholePointsAndTheBaseFailsTheStageOnce) {
    Enter(2, 0);
    const auto failed = Record<ZombieStageFailedSignal>();
    int destroyed = 0;
    // The stage is lost before the waves, the turrets and the zombies hear that the base fell.
    std::vector<std::string> heard;
    // Two buses are involved: the loss is heard on the application's and the fall on the level's.
    // Both listeners write to one list, which records the order between them.
    Get<SignalBus>().Subscribe<ZombieStageFailedSignal>(owner, [&] { heard.emplace_back("failed"); });
    InLevel<SignalBus>().Subscribe<BaseDestroyedSignal>(owner, [&] {
        ++destroyed;
        heard.emplace_back("destroyed");
    });
    ASSERT_EQ(Base().MaxHealth(), 5);
    // From 5 points, 0.4 takes none, 2.5 takes 2 and leaves 3, and 0.5 again takes none. Fractions
    // are dropped strike by strike and not saved up for the next one.
    for (const auto& [strike, left] : {std::pair{0.4f, 5}, {2.5f, 3}, {0.5f, 3}}) {
        Base().TakeDamage(strike);
        EXPECT_EQ(Base().Health().Value(), left) << strike;
    }
    InLevel<BaseShieldBonus>().ActivateForSession(5);
    Base().TakeDamage(3);
    EXPECT_EQ(Base().Health().Value(), 3) << "the shield holds";
    // Outlasts the shield's 5 seconds, so the next strike counts again.
    RunFor(6);
    // Started just before the fatal strike with no frame between them, so a zombie seen later
    // could only come from waves that outlived the base.
    StartWaves();
    Base().TakeDamage(3.5f);
    EXPECT_EQ(Base().Health().Value(), 0);
    // A strike on a fallen base must not lose the stage or announce the fall a second time.
    Base().TakeDamage(2);
    ASSERT_EQ(failed->size(), 1u);
    EXPECT_EQ(failed->front().Stage, 2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(heard, std::vector<std::string>({"failed", "destroyed"}));
    const size_t count = Zombies().size();
    RunFor(3);
    EXPECT_EQ(Zombies().size(), count) << "the waves end with the base";
}

TEST_F(ZombieLevelTest, AZombieWalksToTheBaseStrikesItOnceABlowAndStopsOnceItFalls) {
    // Without threat only the first zombie comes.
    SetArea(1, R"("targetMoney": 1000, "baseThreatLevel": 0, "highestThreatLevel": 0.8, "threatIncreaseRate": 0)");
    // No turret may shoot the single zombie on its way.
    SetTurrets({});
    Enter(1, 0);
    StartWaves();
    RunFor(0.2);
    ASSERT_EQ(Zombies().size(), 1u);
    SceneObject& zombie = Zombies()[0]->Object();
    // From z = 8 at 2 a second it reaches the stockade in about four seconds.
    while (Base().Health().Value() == 5 && Time::Now() < 8)
        Runtime::Current().Step();
    ASSERT_EQ(Base().Health().Value(), 4);
    EXPECT_GT(zombie.Position().z, 0);
    EXPECT_LT(zombie.Position().z, 1.2f);
    // Each lunge of its clip, 0.9 s long, is one blow, however long it stands against the base.
    RunFor(2.65);
    // Counted from the first blow, the next two fall at about 0.9 and 1.8 s. The one after, at 2.7
    // s, is still to come after 2.65 s.
    EXPECT_EQ(Base().Health().Value(), 2);
    // At 3.15 s the blow of 2.7 s has landed, and a second later the one of 3.6 s brings the base
    // down.
    RunFor(0.5);
    EXPECT_EQ(Base().Health().Value(), 1);
    RunFor(1);
    EXPECT_EQ(Base().Health().Value(), 0);
    // Gives the zombie time to come to rest before its position is taken.
    RunFor(2.1);
    const Vec3 stopped = zombie.Position();
    RunFor(2);
    EXPECT_LT(glm::distance(zombie.Position(), stopped), 0.01f);
    EXPECT_EQ(Zombies().size(), 1u);
}

TEST_F(ZombieLevelTest, UnderFastForwardZombiesWalkAndAnimateTwiceAsFast) {
    SetArea(1, R"("targetMoney": 1000, "baseThreatLevel": 0, "highestThreatLevel": 0.8, "threatIncreaseRate": 0)");
    SetTurrets({});
    Enter();
    FastForward();
    StartWaves();
    // Lets the zombie come out and get going, so that the distance below is measured in full walk.
    RunFor(0.5);
    ASSERT_EQ(Zombies().size(), 1u);
    const EnemyView& zombie = *Zombies()[0];
    const float from = zombie.Object().Position().z;
    RunFor(0.5);
    // Its speed of 2, doubled, over half a second is 2 units. It walks towards -z, so the start
    // less the present position is positive.
    EXPECT_NEAR(from - zombie.Object().Position().z, 2 * 2 * 0.5f, 0.1f);
    EXPECT_EQ(zombie.animator->Speed(), 2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ZombieLevelTest, AGunAimsAtTheNearestInReachAndItsShotFallsOffAlongTheLine) {
    Enter();
    EnemyTrackingTrap& gun = Turret(0);
    EXPECT_FLOAT_EQ(gun.ShootDelay, 2.0f) << "at fire-rate level 1";
    // The turret stands at (-1.5, 2); these stand in a row along +z in front of it, the first 5.5 away.
    ZombieEnemy& far = Place({-1.5f, 0, 7.6f});
    // From z = 2 to 7.6 is 5.6, a tenth beyond reach.
    RunFor(0.5);
    EXPECT_EQ(gun.CurrentTarget(), nullptr) << "beyond 5.5";
    // Removed so that it does not stand in the line of the shot measured below.
    far.TakeDamage(1000);
    ZombieEnemy& first = Place({-1.5f, 0, 7.5f});
    ZombieEnemy& second = Place({-1.5f, 0, 8.5f});
    ZombieEnemy& third = Place({-1.5f, 0, 9.5f});
    // Three upgrades lead from damage level 1 to 4, where the multiplier is 2.
    for (int level = 1; level < 4; ++level)
        Upgrades().UpgradeDamage();
    RunFor(0.1);
    EXPECT_EQ(gun.CurrentTarget(), &first.Object()) << "exactly 5.5 away is in reach";
    // With the 0.1 s before it this makes 2.3 s, enough for one shot at a delay of 2 s but not for
    // two.
    RunFor(2.2);
    const float multiplier = 2;
    // The damage before the multiplier drops by 0.5 from one zombie to the next, 4, 3.5 and 3, so
    // the three lose 8, 7 and 6 points.
    EXPECT_FLOAT_EQ(100 - Health(first), 4 * multiplier);
    EXPECT_FLOAT_EQ(100 - Health(second), 3.5f * multiplier) << "the cast goes on through all in its line";
    EXPECT_FLOAT_EQ(100 - Health(third), 3 * multiplier);

    // Out of the gun's reach it lets go, and takes the nearest one in reach.
    first.Object().SetPosition({-1.5f, 0, 8.6f});
    second.TakeDamage(1000);
    third.TakeDamage(1000);
    // It stands 2 across and 4 ahead of the gun, sqrt(20) or about 4.47 away, while the first is
    // now 6.6 away. That gives the aim an x of 2 / 4.47, about 0.45.
    ZombieEnemy& aside = Place({0.5f, 0, 6});
    RunFor(0.5);
    EXPECT_EQ(gun.CurrentTarget(), &aside.Object());
    const Vec3 aim = glm::normalize(gun.gunBarrel->Forward());
    EXPECT_NEAR(aim.x, 2 / std::sqrt(20.0f), 0.05f) << "the barrel follows, level";
    EXPECT_NEAR(aim.y, 0, 0.001f);
}

TEST_F(ZombieLevelTest, AShotInFlightSparesAZombieThatWentBackToItsPool) {
    Enter();
    EnemyTrackingTrap& gun = Turret(0);
    ZombieEnemy& target = Place({-1.5f, 0, 6});
    Runtime::Current().Step();
    // Acquiring a target already sets this time, so the loop below waits for it to change, which
    // marks the shot itself.
    const double acquired = gun.LastShootTime;
    // The shot has been cast and lands 0.1 s later; meanwhile the zombie dies and its object comes out again.
    while (gun.LastShootTime == acquired)
        Runtime::Current().Step();
    target.TakeDamage(1000);
    // Out of the way until the pool hands that one back.
    ZombieEnemy* again = nullptr;
    // The pool may hand out other objects first, so zombies are placed until the same address
    // returns. The loop is bounded, and the assertion after it catches a pool that never gives it
    // back.
    for (int i = 0; i < 8 && again != &target; ++i)
        again = &Place({3.5f, 0, -3 + 0.6f * static_cast<float>(i)});
    ASSERT_EQ(again, &target);
    // Put back into the line before the shot lands. The object is the same but the zombie is a new
    // one, so the pending hit must not reach it.
    again->Object().SetPosition({-1.5f, 0, 6});
    RunFor(0.2);
    EXPECT_EQ(Health(*again), 100);
}

// The turret stands at (-1.5, 2): a zombie at z = 8.5 is exactly 6.5 away, beyond what either kind may shoot.
TEST_F(ZombieLevelTest, AtItsReachAGunLetsGoWhileALauncherHoldsItsAimWithoutFiring) {
    for (const bool isLauncher : {false, true}) {
        SCOPED_TRACE(isLauncher);
        SetTurrets({isLauncher ? "RocketLauncher" : "GunTurret"});
        Enter();
        EnemyTrackingTrap& turret = Turret(0);
        ZombieEnemy& zombie = Place({-1.5f, 0, 6});
        RunFor(0.1);
        ASSERT_EQ(turret.CurrentTarget(), &zombie.Object());
        // Stays unchanged as long as nothing is fired.
        const double acquired = turret.LastShootTime;
        zombie.Object().SetPosition({-1.5f, 0, 8.5f});
        // Longer than either delay, 2 s for the gun and 3.3 s for the launcher, so a turret that
        // could still fire would have done so.
        RunFor(5);
        EXPECT_EQ(turret.CurrentTarget(), isLauncher ? &zombie.Object() : nullptr);
        EXPECT_EQ(turret.LastShootTime, acquired) << "nothing fired";
        EXPECT_EQ(Health(zombie), 100);
        if (!isLauncher)
            continue;
        // Back in reach, it fires at once: it has waited long enough.
        zombie.Object().SetPosition({-1.5f, 0, 6});
        // Much shorter than the 3.3 s delay: had the wait begun anew on the zombie's return, no
        // rocket would have been fired yet.
        RunFor(1);
        EXPECT_LT(Health(zombie), 100);
    }
}

TEST_F(ZombieLevelTest, ARocketBurstsOnTheFirstZombieAndHurtsAllAroundThenGoesBack) {
    SetTurrets({"RocketLauncher"});
    Enter();
    EnemyTrackingTrap& launcher = Turret(0);
    EXPECT_FLOAT_EQ(launcher.ShootDelay, 3.3f);
    // The nearest to the launcher, about 3.2 away, and so its target. The second stands 1 unit
    // from it and the third 2.3, which puts them on either side of the burst's edge.
    ZombieEnemy& hit = Place({-0.5f, 0, 5});
    ZombieEnemy& beside = Place({0.3f, 0, 5.6f});
    ZombieEnemy& beyond = Place({1.8f, 0, 5});
    auto& pool = InLevel<RocketProjectile::Pool>();
    // 4.55 s in all, enough for the first rocket to fly and burst, while a second is not due
    // before 6.6 s.
    RunFor(3.3f + 0.25f + 1);
    // The level's installer prepares two rockets, so one idle means that one is in use.
    EXPECT_EQ(pool.IdleCount(), 1) << "one rocket out";
    EXPECT_FLOAT_EQ(100 - Health(hit), 3);
    EXPECT_FLOAT_EQ(100 - Health(beside), 3);
    EXPECT_EQ(Health(beyond), 100);
    // Hidden 2 s after the burst and back 1 s later; meanwhile another is loaded.
    RunFor(3.5);
    EXPECT_GE(pool.IdleCount(), 1);
}

TEST_F(ZombieLevelTest, TurretsFireAtTheirDelayAndTwiceAsOftenUnderFastForward) {
    // A turret kind, whether fast forward is on, and the expected seconds between two shots.
    struct Case {
        const char* kind;
        bool fast;
        double interval;
    };
    // A launcher waits a frame beyond its delay.
    constexpr double Frame = 1.0 / 60;
    for (const Case c : {Case{"GunTurret", false, 2.0}, Case{"GunTurret", true, 1.0},
                         Case{"RocketLauncher", false, 3.3 + Frame}, Case{"RocketLauncher", true, 1.65 + Frame}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.kind, c.fast));
        SetTurrets({c.kind});
        Enter();
        if (c.fast)
            FastForward();
        EnemyTrackingTrap& turret = Turret(0);
        // Its 100 health outlasts the four shots at most that are watched, so the target stays the
        // same throughout.
        Place({-1.5f, 0, 5}, "Test/Still");
        std::vector<double> shots;
        // Notes the turret's own shot time whenever it changes, until four are gathered or the
        // clock reaches 12 s.
        for (double last = turret.LastShootTime; Time::Now() < 12 && shots.size() < 4; Runtime::Current().Step())
            if (turret.LastShootTime != last)
                shots.push_back(last = turret.LastShootTime);
        // Three times give at least two gaps; with fewer the loop below would check little or
        // nothing.
        ASSERT_GE(shots.size(), 3u);
        // Shots can fall only on frames, so a gap may be off by one frame, with a hair more for
        // floating-point error.
        for (size_t i = 1; i < shots.size(); ++i)
            EXPECT_NEAR(shots[i] - shots[i - 1], c.interval, Frame + 1e-6) << i;
    }
}

TEST_F(ZombieLevelTest, KillsPayMeatAndProgressAndAtMostFortyTextsFloat) {
    Enter();
    auto& session = InLevel<ISessionDatabase>();
    std::vector<ZombieEnemy*> crowd;
    // Behind the base and more than 6 units from the gun, so that the gun takes no part. There are
    // 45 of them, more than the texts allowed to float at once.
    for (int i = 0; i < 45; ++i)
        crowd.push_back(&Place({2.5f + 0.01f * static_cast<float>(i), 0, -3}));
    // All die without a frame in between, so no text can end and make room for another while the
    // limit is tested.
    for (ZombieEnemy* zombie : crowd)
        zombie->TakeDamage(1000);
    // The limit is on texts alone: all 45 kills pay their reward of 3, 135 in meat and as much in
    // progress.
    EXPECT_EQ(session.Blobs().Value().ToDouble(), 45 * 3);
    EXPECT_EQ(session.LevelProgress().Value().ToDouble(), 45 * 3);
    EXPECT_EQ(InLevel<BlobText::Pool>().ActiveCount(), ZombieKillRewardController::MaxTexts);
}

TEST_F(ZombieLevelTest, TurretsFreezeWhenTheBaseFallsAndTheBoostRaisesTheirDamage) {
    Enter();
    EnemyTrackingTrap& gun = Turret(0);
    EXPECT_EQ(gun.TotalDamage(), 1);
    // Lasts longer than the 5 seconds run below, so the boosted gun stays silent because of the
    // base and not because its boost ran out.
    InLevel<SupplyBoostBonus>().ActivateForSession(10);
    EXPECT_EQ(gun.TotalDamage(), 3);
    EXPECT_EQ(gun.ExtraSpeed, 3);
    Base().TakeDamage(100);
    // Two units in front of the gun, well within its reach of 5.5, and left there for more than
    // two of its delays.
    ZombieEnemy& zombie = Place({-1.5f, 0, 4});
    RunFor(5);
    EXPECT_EQ(Health(zombie), 100) << "no turret fires after the base has fallen";
}

} // namespace
} // namespace Velkor
