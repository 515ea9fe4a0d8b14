/*
 * Builds a small level from the trap names a test gives, runs it at 60 frames a second and checks
 * clocks, colliders, sounds, damage and pooled projectiles. The fixture itself serves as the
 * level's stats and audio player: tests buy upgrades by setting `traps` and `speed`, and notice
 * strikes by the sound counters. Levels set before Open are what the stage starts with, while a
 * change made later can count as a purchase. Enemies are dummies that add up their damage.
 * Projectiles are taken from pools in the level's container and found in the scene beneath the
 * level's parent.
 */
#include "Engine/Core/Strings.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Model.h"
#include "Game/Core/Audio/IAudioPlayer.h"
#include "Game/Gameplay/EntitySystem/Entities.h"
#include "Game/Gameplay/LevelSystem/LevelStats.h"
#include "Game/Gameplay/LevelSystem/PathTools/PathGizmos.h"
#include "Game/Gameplay/LevelSystem/Projectiles/AnchorProjectile.h"
#include "Game/Gameplay/LevelSystem/Projectiles/ArrowProjectile.h"
#include "Game/Gameplay/LevelSystem/Projectiles/BoulderProjectile.h"
#include "Game/Gameplay/LevelSystem/Projectiles/CannonBallProjectile.h"
#include "Game/Gameplay/LevelSystem/Projectiles/EggProjectile.h"
#include "Game/Gameplay/LevelSystem/Projectiles/IcicleProjectile.h"
#include "Game/Gameplay/LevelSystem/Projectiles/LightningProjectile.h"
#include "Game/Gameplay/LevelSystem/Traps/CandyGateTrap.h"
#include "Game/Gameplay/LevelSystem/Traps/CityTraps.h"
#include "Game/Gameplay/LevelSystem/Traps/CrystalTrap.h"
#include "Game/Gameplay/LevelSystem/Traps/EnchantedTraps.h"
#include "Game/Gameplay/LevelSystem/Traps/HauntedTraps.h"
#include "Game/Gameplay/LevelSystem/Traps/IceThrowerTrap.h"
#include "Game/Gameplay/LevelSystem/Traps/LevelTrapHandler.h"
#include "Game/Gameplay/LevelSystem/Traps/PirateIslandAnchorTrap.h"
#include "Game/Gameplay/LevelSystem/Traps/SlidingTraps.h"
#include "Game/Gameplay/LevelSystem/Traps/VolcanoTraps.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Support/EngineTest.h"

#include <deque>
#include <map>
#include <numbers>
#include <set>

namespace Velkor {
namespace {

/// Counts what would hurt an enemy.
class TrapDummy : public Component, public IEnemyEntity {
public:
    void TakeDamage(float value) override { damage += value; }
    // An entering collider tagged "Axe" adds 1, as much as a hit does at the damage that Open
    // sets, so both ways of being hurt count alike.
    void HandleTriggerEnter(Collider& other) override { damage += other.Tag() == "Axe"; }

    float damage = 0;
};

REGISTER_COMPONENT(TrapDummy)

/// Writes down what the handler asks of it.
class CallLogTrap : public TrapView {
public:
    // The base runs first, so the trap really switches and the log merely follows along.
    void Toggle(bool value) override {
        TrapView::Toggle(value);
        log += value ? "on " : "off ";
    }
    void SetSpeed(int level) override {
        TrapView::SetSpeed(level);
        log += fmt::format("speed{} ", level);
    }
    // Leaves out the base, unlike the two above: there is no clock here to take over, and the
    // value below stays 0.
    void SyncWithPrevious(const TrapView&) override { log += "sync "; }
    float GetTransformValue() const override { return 0; }

    std::string log;
};

REGISTER_COMPONENT(CallLogTrap)

struct Surroundings : ITrapStat, ISpeedStat, IAudioPlayer {
    const Reactive<int>& TrapLevel() const override { return traps; }
    Reactive<int>& SpeedLevel() override { return speed; }
    // Upgrades and traps are counted apart, so that a purchase in the middle of a test does not
    // pass for a strike.
    void PlayAudio(const Asset<AudioClip>&) override { ++upgradeSounds; }
    void PlayTrapAudio(const Asset<AudioClip>&) override { ++trapSounds; }

    // 99 is more traps than a test opens, so all are on from the start unless the test sets fewer.
    Reactive<int> traps{99}, speed{1};
    int upgradeSounds = 0, trapSounds = 0;
    PlayerStats playerStats;
    LevelTrapHandler::Effects effects{Template("Traps/Effects/Spawn"), Template("Traps/Effects/SpeedUp")};
};

// Bases are built in this order and destroyed in reverse, so the stats and counters exist before
// the engine part of the fixture is set up and until after it is gone.
class TrapTest : protected Surroundings, public EngineTest {
protected:
    /// `kinds` are names with spaces between, without the "Trap" that most end in; `levelFields` go to the level's
    /// view.
    void Open(std::string_view kinds, std::string_view levelFields = {}) {
        // Hides the member `traps` inside this method: here it is the text of the trap elements,
        // not the level.
        std::string traps;
        for (const std::string_view name : Split(kinds))
            traps += fmt::format(R"(<Object name="{}" template="Traps/{}"/>)", name, KindOf(name));
        // A damage of 1 makes damage equal to the number of hits. A test that wants another value
        // must set it after Open, which would put it back to 1.
        playerStats.Damage().Set(1);
        const Template field = AddTemplate(fmt::format(R"(
            <Object>
              <LevelView Settings.trapSettings.trapViews="traps/*" {}/>
              <Object template="Game/Projectiles"/>
              <PlaneCollider name="floor"/>
              <BoxCollider name="ground" tag="Ground" layer="Ground" isTrigger="true" size="7 1 12" center="0 -0.5 0"/>
              <BoxCollider name="finish" tag="Finish" isTrigger="true" size="7 2 1" center="0 1 5"/>
              <Object name="traps">{}</Object>
            </Object>)",
                                                       levelFields, traps));
        level = Instantiate<LevelView>(
            field, {.bindings = [this](Container& container) {
                // One object answers for all three interfaces, so what the traps read and play is
                // exactly what a test sets and counts.
                container.BindInstance<Surroundings>(*this).As<ITrapStat, ISpeedStat, IAudioPlayer>();
                container.BindInstance(playerStats);
                container.BindInstance(effects);
                container.Bind<LevelTrapHandler>();
            }});
    }

    void Run(float seconds) {
        // Time is cut into whole frames and rounded: 1.45 s are 87 frames, 1 / 60 s is one, and
        // less than half a frame runs nothing.
        for (int frame = RoundToInt(seconds * 60); frame > 0; --frame)
            runtime.Step(1 / 60.0f);
    }

    TrapDummy& AddDummy(Vec3 position, float pace = 0) {
        auto& dummy = Instantiate<TrapDummy>(_dummy, {.position = position});
        // Set once and never renewed; the dummy's body is made so that it keeps this pace.
        dummy.GetComponent<RigidBody>()->SetVelocity(Axis::Forward * pace);
        return dummy;
    }

    template <class T = TrapView>
    T& Trap(int index) {
        // Casting a reference throws when the trap is of another kind, so a wrong index or type
        // fails the test instead of going on with a bad pointer.
        return dynamic_cast<T&>(*level->TrapViews().at(index));
    }

    template <class Projectile>
    typename Projectile::Pool& PoolOf() {
        // The pool belongs to the level now open. Ask for it after Open, and again after another
        // Open.
        return level->Object().GetContainer().Resolve<typename Projectile::Pool>();
    }

    /// Switches the traps on: an anchor launcher with a start delay of 1.5 s shoots its first anchor then, and not
    /// before.
    void SwitchOnAndSeeTheFirstAnchorAtItsDelay(const AnchorProjectile::Pool& pool) {
        // Needs the traps off, the delay already set to 1.5 s and no anchor in flight, since one
        // that came back in the meantime would hide the shot in the count. The two runs end at
        // 1.45 s and 1.55 s, on either side of the delay.
        const int idle = pool.IdleCount();
        traps.Set(1);
        Run(1.45f);
        EXPECT_EQ(pool.IdleCount(), idle);
        Run(0.1f);
        EXPECT_EQ(pool.IdleCount(), idle - 1);
    }

    static std::string KindOf(std::string_view name) {
        // "Hammer" becomes "HammerTrap", while "VehicleTrapView" is already a full name and stays
        // as it is.
        return name.ends_with("View") ? std::string(name) : fmt::format("{}Trap", name);
    }

    Ref<LevelView> level;

private:
    // Frozen in x, y and rotation, it can move along z alone. Without gravity and friction, and
    // with a mass of 1000, it is hardly slowed by what it brushes against.
    const Template _dummy = AddTemplate(R"(
        <Object layer="Enemy">
          <TrapDummy/>
          <RigidBody useGravity="false" freezeRotation="xyz" freezePosition="xy" mass="1000"/>
          <CapsuleCollider radius="0.12" height="0.4" center="0 0.21 0" friction="0"/>
        </Object>)");
};

class TrapKindTest : public TrapTest, public testing::WithParamInterface<const char*> {
protected:
    /// Of a minute's walkers, spread across the lane.
    float HitsPerWalker() {
        // One walker sets out every 0.3 s, 200 in 60 s. From z = -2 to 2 at 1 unit a second takes
        // 4 s, and the 14 further rounds give 4.2 s for the last one to get through.
        constexpr int Walkers = 200;
        std::deque<Ref<TrapDummy>> walking;
        float hits = 0;
        for (int i = 0; i < Walkers + 14; ++i) {
            if (i < Walkers)
                walking.emplace_back(AddDummy({Random::Range(-0.48f, 0.48f), 0, -2}, 1));
            Run(0.3f);
            // All walk at the same pace, so the one in front is the first to arrive. The damage is
            // read before the object is destroyed.
            for (; !walking.empty() && walking.front()->Object().Position().z > 2; walking.pop_front()) {
                hits += walking.front()->damage;
                walking.front()->Object().Destroy();
            }
        }
        // Divides by all who set out. A walker held up before z = 2 adds nothing, and neither do
        // those queued behind it.
        return hits / Walkers;
    }
};

TEST_P(TrapKindTest, HurtsAboutAsMuchAsTheOthersAndMoreWhenFaster) {
    Open(GetParam());
    const float slow = HitsPerWalker();
    // Changed while the stage runs, so the same traps are measured twice and a difference comes
    // from their speed.
    speed.Set(12);
    const float fast = HitsPerWalker();

    EXPECT_GT(slow, 0.5f);
    EXPECT_LT(slow, 1.25f);
    EXPECT_GT(fast, 1.2f * slow);

    traps.Set(0);
    // Gives projectiles and effects under way time to end; after that, 200 more walkers must pass
    // unhurt.
    Run(3);
    EXPECT_EQ(HitsPerWalker(), 0);
}

// The last argument names each case after its trap. GoogleTest wants such names unique and made of
// letters, digits or underscores, which a new entry has to respect.
INSTANTIATE_TEST_SUITE_P(Kinds, TrapKindTest,
                         testing::Values("SawBlade", "Hammer", "RotatingSpike", "FloorSpike", "Wall", "SpikeGate",
                                         "BarGate", "Cannon", "WoodenSawblade", "SwingingLog", "AutumnForest", "Bird",
                                         "FierySaw", "Laser", "DesertSawBlade", "AncientEgyptSpike", "AncientEgyptWall",
                                         "Snake", "CandyHammer", "CandySpike", "CandyGate", "Dispenser",
                                         "PirateIslandCannon", "Crab", "Boulder", "IceSpinner", "IceThrower", "Icicle",
                                         "JapaneseBell", "JapaneseMovingSpike", "JapaneseSpike", "FireHydrant",
                                         "RoadBarrier", "VehicleTrapView", "Train", "Ghost", "Pumpkin", "Scythe",
                                         "Fork", "SpatulaHammer", "RotatingGrinder", "BoxingGlove", "TeslaCoil",
                                         "Drill", "BladeMachine", "Flamethrower", "LavaGeyser", "Fairy", "Mushroom",
                                         "MagicMushroom"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(TrapTest, UpgradesSwitchTrapsOnInOrderAndOnlyPurchasesAreCelebrated) {
    traps.Set(0);
    Open("Hammer FloorSpike SpikeGate");
    traps.Set(1);
    // The first trap, bought right after opening, is not celebrated; the second one, a second
    // later, is.
    EXPECT_EQ(upgradeSounds, 0);
    Run(1);

    traps.Set(2);
    EXPECT_TRUE(Trap(1).IsRunning());
    EXPECT_FALSE(Trap(2).IsRunning());
    // A newly bought trap does not start at 0: it takes the clock of the one before it plus a lead
    // of 0.1. The third is still off, and its clock stays at 0.
    EXPECT_FLOAT_EQ(Trap(1).GetTransformValue(), Trap(0).GetTransformValue() + 0.1f);
    EXPECT_EQ(Trap(2).GetTransformValue(), 0);
    EXPECT_EQ(upgradeSounds, 1);

    Run(1);
    const float clock = Trap(1).GetTransformValue();
    speed.Set(5);
    // The speed also reaches a trap that is off, so it is right once the trap is bought. A running
    // clock keeps its value when the speed changes; only its rate differs from then on.
    EXPECT_EQ(Trap(2).SpeedLevel(), 5);
    EXPECT_EQ(Trap(1).GetTransformValue(), clock);
    EXPECT_EQ(upgradeSounds, 2);

    // A level beyond the number of traps switches on those there are.
    traps.Set(7);
    EXPECT_TRUE(Trap(2).IsRunning());
}

TEST_F(TrapTest, TheSpawnEffectStandsAtTheNewTrapAndTheSpeedEffectAtEachThatIsOn) {
    // Replaced before Open, where the effects are bound. The names are what the search below goes
    // by.
    effects.trapSpawnParticle = AddTemplate(R"(<Object name="spawnEffect"/>)");
    effects.trapSpeedParticle = AddTemplate(R"(<Object name="speedEffect"/>)");
    traps.Set(3);
    Open("Hammer FloorSpike SpikeGate Hammer FloorSpike");
    // Each trap stands at z equal to its index, so the z of an effect tells which trap it belongs
    // to.
    for (int i = 0; i < 5; ++i)
        Trap(i).Object().SetPosition({0, 0, static_cast<float>(i)});
    // Effects are looked for beside the level, among the children of its parent.
    const auto placesOf = [&](std::string_view name) {
        std::vector<float> places;
        for (const SceneObject* object : level->Object().Parent()->Children())
            if (object->Name() == name)
                places.push_back(object->Position().z);
        return places;
    };
    Run(0.3f);
    EXPECT_TRUE(placesOf("spawnEffect").empty());

    traps.Set(4);
    // Level 4 buys the trap with index 3, and the effect appears there alone. The speed effect
    // then shows at indices 0 to 3 and not at the fifth trap, which is off.
    EXPECT_EQ(placesOf("spawnEffect"), std::vector{3.0f});
    EXPECT_EQ(upgradeSounds, 1);
    speed.Set(2);
    EXPECT_EQ(placesOf("speedEffect"), (std::vector{0.0f, 1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(upgradeSounds, 2);
}

TEST_F(TrapTest, AStageOpensWithItsLevelsAsSubscribedAndThenOnceMoreInOrder) {
    // Registered under the path that Open makes out of "CallLog".
    AddTemplate("<Object><CallLogTrap/></Object>", "Traps/CallLogTrap");
    traps.Set(2);
    speed.Set(3);
    Open("CallLog CallLog CallLog");
    // What the subscriptions hand over at once, then switching, speed and sync again.
    EXPECT_EQ(Trap<CallLogTrap>(0).log, "on speed3 on speed3 ");
    // "on sync speed3" comes from the subscriptions and "on speed3 sync" from the ordered pass.
    // The first trap has nothing before it to sync with, and the third is off, so neither log
    // holds a sync.
    EXPECT_EQ(Trap<CallLogTrap>(1).log, "on sync speed3 on speed3 sync ");
    EXPECT_EQ(Trap<CallLogTrap>(2).log, "off speed3 off speed3 ");
    EXPECT_EQ(upgradeSounds, 0);
}

TEST_F(TrapTest, EachKindLeadsItsPredecessor) {
    const std::pair<const char*, float> chains[] = {{"Hammer Cannon Wall", 0.1f},
                                                    {"SawBlade FierySaw Laser", 0.25f},
                                                    {"SwingingLog SwingingLog SwingingLog", 0.25f},
                                                    {"Bird Bird Bird", 0.2f},
                                                    {"CandyGate CandyGate CandyGate", 0.1f}};
    for (const auto& [kinds, lead] : chains) {
        SCOPED_TRACE(kinds);
        // One trap runs alone for two seconds, then two are bought together. The third must then
        // lead the first by twice the lead, 0.2 for the hammer chain, which shows that the second
        // was synced before the third.
        traps.Set(1);
        Open(kinds);
        Run(2);
        traps.Set(3);
        EXPECT_NEAR(Trap(2).GetTransformValue() - Trap(0).GetTransformValue(), 2 * lead, 1e-4f);
        // For traps that slide to and fro the position is not enough; the third must also have
        // taken over the direction. The cast gives null for other kinds, which skips the check.
        if (const auto* last = dynamic_cast<SlidingTrapView*>(&Trap(2)))
            EXPECT_TRUE(last->Mover().MovingToEnd());
    }
}

TEST_F(TrapTest, AnAnimatedClockRunsAtItsLevelsRateStartsOverFromNothingAndStandsStillWhenPosed) {
    traps.Set(1);
    Open("Hammer");
    auto& hammer = Trap<AnimatedTrapView>(0);
    hammer.settings.baseSpeed = 0.25f;
    hammer.settings.speedPerLevel = 0.1f;
    // Far enough away that the clock does not start over during the four measurements. The rates
    // are 0.25 + 0.1 for each level above the first: 10 gives 1.15 and 12 gives 1.35, so there is
    // no cap at 10.
    hammer.settings.maxMotionTime = 100;
    for (const auto& [level, perSecond] : {std::pair{2, 0.35f}, {10, 1.15f}, {12, 1.35f}, {1, 0.25f}}) {
        speed.Set(level);
        const float from = hammer.GetTransformValue();
        Run(1);
        EXPECT_NEAR(hammer.GetTransformValue() - from, perSecond, 1e-3f) << level;
    }

    // Past its end the clock is put back to nothing, not by the end's length: at level 1, every 16 s.
    hammer.settings.maxMotionTime = 4;
    std::vector<double> startsOver;
    // Steps frame by frame, because a fall in the value is the only sign of a new start. The value
    // before it, plus one frame at 0.25 a second, has to lie beyond 4, or the clock went back too
    // early.
    for (float last = hammer.GetTransformValue(); startsOver.size() < 2; last = hammer.GetTransformValue()) {
        Run(1 / 60.0f);
        if (hammer.GetTransformValue() < last) {
            EXPECT_EQ(hammer.GetTransformValue(), 0);
            EXPECT_GT(last + 0.25f / 60, 4);
            startsOver.push_back(Time::Now());
        }
    }
    EXPECT_NEAR(startsOver[1] - startsOver[0], 16, 0.05);

    hammer.settings.updateMode = Animator::Update::Posed;
    const float posed = hammer.GetTransformValue();
    Run(1);
    EXPECT_EQ(hammer.GetTransformValue(), posed);
}

TEST_F(TrapTest, ASpikeTurnsByAnAngleEachPhysicsStepItsWayOrNotAtAll) {
    // Three variants of the same trap that differ in direction alone, stored under names that Open
    // can find.
    for (const auto& [name, direction] : {std::pair{"Forward", 1}, {"Back", -1}, {"Still", 0}})
        AddTemplate(fmt::format(R"(<Object template="Traps/RotatingSpikeTrap">
                                     <RotatingSpikeTrap settings.baseRotationSpeed="1.25" settings.direction="{}"/>
                                   </Object>)",
                                direction),
                    fmt::format("Traps/Spike{}Trap", name));
    Open("SpikeForward SpikeBack SpikeStill");
    Run(0.1f);
    // 50 physics steps a second, each of 1.25 degrees and 0.35 more a level.
    for (const auto& [level, perStep] : {std::pair{1, 1.6f}, {10, 4.75f}, {12, 5.45f}}) {
        speed.Set(level);
        std::array<float, 3> from{};
        for (int i = 0; i < 3; ++i)
            from[i] = Trap(i).GetTransformValue();
        Run(1);
        // fmod keeps the sign of its first operand, so the 720 makes the difference positive
        // before it is brought into a single turn.
        const auto turned = [&](int i) { return std::fmod(Trap(i).GetTransformValue() - from[i] + 720, 360.0f); };
        // At level 1, 50 steps of 1.6 degrees turn it by 80. The one that goes backwards shows the
        // same turn as 360 - 80 = 280.
        EXPECT_NEAR(turned(0), std::fmod(50 * perStep, 360.0f), 0.5f) << level;
        EXPECT_NEAR(turned(1), 360 - std::fmod(50 * perStep, 360.0f), 0.5f) << level;
        EXPECT_NEAR(turned(2), 0, 0.01f) << level;
    }
}

TEST_F(TrapTest, ALogSwingsFromItsFarSideAsWideAndAsFastAsItsLevelSays) {
    traps.Set(1);
    // Degrees to each side, and radians of its swing a second.
    for (const auto& [level, angle, pace] : {std::tuple{1, 26.0f, 1.25f}, {10, 35.0f, 3.5f}, {12, 37.0f, 4.0f}}) {
        SCOPED_TRACE(level);
        // Set before Open, so each log starts its first swing at the level being tested.
        speed.Set(level);
        Open("SwingingLog");
        const SceneObject& pivot = *Trap(0).Object().Find("pivot");
        const auto tilt = [&] {
            // Euler angles come back between 0 and 360; this turns 334 into -26, so the two sides
            // can be compared.
            const float z = pivot.LocalEulerAngles().z;
            return z > 180 ? z - 360 : z;
        };
        const double start = Time::Now();
        Run(1 / 60.0f);
        EXPECT_NEAR(tilt(), -angle, 0.1f);
        float widest = -angle;
        double widestAt = 0;
        // From one side to the other takes pi / pace, about 2.51 s at level 1. The 0.2 s on top
        // carry the log past its widest point, so that the largest tilt seen is a real turning
        // point.
        while (Time::Now() - start < std::numbers::pi / pace + 0.2) {
            Run(1 / 60.0f);
            if (tilt() > widest)
                std::tie(widest, widestAt) = std::pair(tilt(), Time::Now() - start);
        }
        EXPECT_NEAR(widest, angle, 0.05f);
        EXPECT_NEAR(widestAt, std::numbers::pi / pace, 1 / 60.0);
    }
}

TEST_F(TrapTest, AGateSwitchedOffHoldsItsPlaceAndClosesOnlyOnItsWay) {
    traps.Set(1);
    Open("CandyGate");
    auto& gate = Trap<CandyGateTrap>(0);
    // At 0.4 s the gate is shut: its collider is on and the closing has been heard once.
    Run(0.4f);
    EXPECT_TRUE(gate.hitColliders[0]->IsEnabled());
    EXPECT_EQ(trapSounds, 1);

    traps.Set(0);
    const float stoppedAt = gate.GetTransformValue();
    // Longer than a whole cycle of 1.45 s, so a clock that went on in secret would show.
    Run(2);
    EXPECT_FLOAT_EQ(gate.GetTransformValue(), stoppedAt);
    traps.Set(1);
    Run(0.5f);
    // Goes on from about 0.4 to 0.9 instead of starting over, which would close the gate again and
    // be heard a second time.
    EXPECT_NEAR(gate.GetTransformValue(), stoppedAt + 0.5f, 0.02f);
    // Open and held open: what a cycle of 1.45 s does after 0.9 s of it.
    EXPECT_FALSE(gate.hitColliders[0]->IsEnabled());
    EXPECT_EQ(trapSounds, 1);
}

TEST_F(TrapTest, ARotorTakesTheAngleOfTheOneBeforeIt) {
    traps.Set(1);
    Open("RotatingSpike RotatingSpike");
    Run(1);
    traps.Set(2);
    Run(0.5f);
    // Makes sure that the first has turned well away from its start; otherwise two rotors near 0
    // would agree without any sync.
    EXPECT_GT(Trap(0).GetTransformValue(), 90);
    EXPECT_NEAR(Trap(1).GetTransformValue(), Trap(0).GetTransformValue(), 3);
}

TEST_F(TrapTest, ASyncListReplacesTheOrderAndASawIgnoresAHammer) {
    Open(
        "Hammer FloorSpike Cannon SawBlade",
        R"(Settings.trapSettings.overrideSyncOrder="true" Settings.trapSettings.trapSyncList="Cannon Hammer SawBlade")");
    // The list makes the hammer follow the cannon, hence the lead of 0.1. The cannon comes first,
    // the floor spike is not on the list, and the saw follows a hammer, whose clock it does not
    // take, so these three stay at 0.
    EXPECT_FLOAT_EQ(Trap(0).GetTransformValue(), 0.1f);
    for (const int unsynced : {1, 2, 3})
        EXPECT_EQ(Trap(unsynced).GetTransformValue(), 0) << unsynced;
}

TEST_F(TrapTest, AClipStrikesOnceALoopAlsoWhereItsClockStartsOver) {
    Open("Hammer");
    // Time for ten loops at 0.66 loops a second, about 15.2 s, in which the clock also starts
    // over. A strike lost or doubled there would change the count.
    Run(10 / 0.66f);
    EXPECT_EQ(trapSounds, 10);
}

TEST_F(TrapTest, SweepTimesAndTheFireFollowTheSpeedLevel) {
    speed.Set(10);
    Open("FierySaw Laser WoodenSawblade");
    Run(0.5f);
    EXPECT_FLOAT_EQ(Trap<FierySawTrap>(0).Mover().moveTime, 0.5f);
    // A wooden saw draws its time at random, so only the range from 0.66 s to 2 s can be asked
    // for.
    EXPECT_NEAR(Trap<WoodenSawbladeTrap>(2).Mover().moveTime, 1.33f, 0.67f);
    speed.Set(5);
    EXPECT_FLOAT_EQ(Trap<LaserTrap>(1).Mover().moveTime, 1.5f);

    // Lit for 5.5 s at level 10, and out for 3.
    for (const auto& [wait, isLit] : {std::pair{4.9f, true}, {0.2f, false}, {2.8f, false}, {0.3f, true}}) {
        Run(wait);
        EXPECT_EQ(Trap<FierySawTrap>(0).fieryCollider->IsEnabled(), isLit) << Time::Now();
    }
}

TEST_F(TrapTest, AWoodenSawDrawsItsTempoWithinItsLevelsRangeAndNoFasterAboveTheCap) {
    // Seconds a sweep: the fastest and the slowest that a level may draw.
    for (const auto& [speedLevel, fastest, slowest] :
         {std::tuple{0, 3.5f, 6.0f}, {10, 0.66f, 2.0f}, {12, 0.66f, 2.0f}}) {
        SCOPED_TRACE(speedLevel);
        speed.Set(speedLevel);
        Open("WoodenSawblade");
        auto& saw = Trap<WoodenSawbladeTrap>(0);
        float least = 100, most = 0;
        // Setting the same speed again draws a new time. If draws are spread evenly, 60 of them
        // all miss the lowest 0.3 s of a range of 2.5 s about once in 2,000 runs, which is why
        // there are so many.
        for (int draw = 0; draw < 60; ++draw) {
            saw.SetSpeed(speedLevel);
            Run(0.4f);
            least = std::min(least, saw.Mover().moveTime);
            most = std::max(most, saw.Mover().moveTime);
        }
        EXPECT_GE(least, fastest - 1e-3f);
        EXPECT_LT(least, fastest + 0.3f);
        // Level 12 has the same bounds as level 10, where the cap lies.
        EXPECT_LE(most, slowest + 1e-3f);
        EXPECT_GT(most, slowest - 0.3f);
        level->Object().Destroy();
        Run(0.1f);
    }
}

TEST_F(TrapTest, ProjectilesInFlightComeBackAfterTheirTrapIsOff) {
    speed.Set(12);
    Open("Wall Cannon Bird");
    Run(10);
    traps.Set(0);
    Run(3);
    const SceneObject& root = *level->Object().Parent();
    // Counts the sleeping projectiles too. A pool may have grown while the traps were firing, so
    // idle ones are compared with all that exist and not with a fixed number. The type cannot be
    // deduced from an argument, hence the spelled-out calls below.
    const auto countOf = [&]<class Projectile>() { return std::ssize(root.GetComponentsInChildren<Projectile>()); };
    EXPECT_EQ(PoolOf<ArrowProjectile>().IdleCount(), countOf.operator()<ArrowProjectile>());
    EXPECT_EQ(PoolOf<CannonBallProjectile>().IdleCount(), countOf.operator()<CannonBallProjectile>());
    EXPECT_EQ(PoolOf<EggProjectile>().IdleCount(), countOf.operator()<EggProjectile>());
}

TEST_F(TrapTest, AProjectilePoolStartsWithTenAsleepUnderOneGroupAndMakesMoreWhenEmpty) {
    // With the bird off, no egg is taken before the count.
    traps.Set(0);
    Open("Bird");
    auto& pool = PoolOf<EggProjectile>();
    EXPECT_EQ(pool.IdleCount(), 10);
    const auto eggs = level->Object().Parent()->GetComponentsInChildren<EggProjectile>();
    ASSERT_EQ(eggs.size(), 10);
    for (const EggProjectile* egg : eggs) {
        EXPECT_FALSE(egg->Object().IsActive());
        EXPECT_EQ(egg->Object().Parent()->Name(), "Projectiles");
    }

    std::set<const EggProjectile*> taken;
    // One more than the pool began with. Eleven different addresses show that the last egg was
    // newly made and that none was handed out twice.
    for (int i = 0; i < 11; ++i) {
        const EggProjectile& egg = pool.Spawn();
        EXPECT_TRUE(egg.Object().IsActive());
        taken.insert(&egg);
    }
    EXPECT_EQ(taken.size(), 11);
    EXPECT_EQ(pool.IdleCount(), 0);
}

TEST_F(TrapTest, ABallThatLandsOnTwoEnemiesBurstsOnceAndIsPooledOnce) {
    traps.Set(0);
    Open("Cannon");
    // 0.26 apart with a radius of 0.12 each, the two leave a narrow gap, so a ball coming down in
    // the middle meets both.
    const TrapDummy& left = AddDummy({-0.13f, 0, 0});
    const TrapDummy& right = AddDummy({0.13f, 0, 0});
    auto& pool = PoolOf<CannonBallProjectile>();
    const int idle = pool.IdleCount();

    CannonBallProjectile& ball = pool.Spawn();
    ball.Shoot({0, 1, 0}, {});
    ball.OnHit = {owner, [&] { pool.Despawn(ball); }};
    Run(1);
    // Given back a second time on purpose: the pool must take the ball once, or the idle count
    // would end one too high and two users could later get the same ball.
    pool.Despawn(ball);

    EXPECT_EQ(pool.IdleCount(), idle);
    EXPECT_EQ(left.damage, 1);
    EXPECT_EQ(right.damage, 1);
}

TEST_F(TrapTest, AnEggBurstsOnceForEachDropAndReachesOnlyThoseNearIt) {
    traps.Set(0);
    Open("Bird");
    playerStats.Damage().Set(3);
    // 0.9 from the landing point is within reach of the burst and 1.15 is not.
    const TrapDummy& near = AddDummy({0, 0, 0.9f});
    const TrapDummy& far = AddDummy({0, 0, -1.15f});

    EggProjectile& egg = PoolOf<EggProjectile>().Spawn();
    for (int drop = 1; drop <= 2; ++drop) {
        // Switching the egg off and on, as a pool does, is what readies it for another burst.
        egg.Object().SetActive(false);
        egg.Object().SetPosition({0, 1.3f, 0});
        egg.Object().SetActive(true);
        Run(1);
        // The egg has already burst on landing, so this further call must do nothing. The damage
        // of 3 is added once a drop, giving 3 and then 6.
        egg.Explode();
        EXPECT_NEAR(egg.Object().Position().y, 0, 0.01f);
        Run(2);
        EXPECT_EQ(near.damage, 3 * drop);
    }
    EXPECT_EQ(far.damage, 0);
}

TEST_F(TrapTest, AnAnchorFliesFirstAfterItsDelayThenAtItsIntervalAndAtMostThreeSeconds) {
    speed.Set(9);
    traps.Set(0);
    Open("PirateIslandAnchor");
    Trap<PirateIslandAnchorTrap>(0).startDelay = 1.5f;
    auto& pool = PoolOf<AnchorProjectile>();
    SwitchOnAndSeeTheFirstAnchorAtItsDelay(pool);
    // Shots at 1.5, 3.5 and 5.5 s, each heard where it lands.
    Run(4.95f);
    EXPECT_EQ(trapSounds, 3);

    traps.Set(0);
    // Lets the launcher's own anchors come back before one is taken by hand.
    Run(3);
    AnchorProjectile& anchor = pool.Spawn();
    int spent = 0;
    // Thrown straight up so hard that it meets nothing in time, so just the limit of three seconds
    // can end its flight: not yet at 2.9 s, but at 3.1 s.
    anchor.Shoot({0, 1, 0}, {0, 4000, 0});
    anchor.OnHit = {owner, [&] { ++spent; }};
    Run(2.9f);
    EXPECT_EQ(spent, 0);
    Run(0.2f);
    EXPECT_EQ(spent, 1);
}

TEST_F(TrapTest, AnAnchorLauncherSwitchedOffAndOnAgainWaitsItsDelayOnceMore) {
    speed.Set(9);
    Open("PirateIslandAnchor");
    Trap<PirateIslandAnchorTrap>(0).startDelay = 1.5f;
    auto& pool = PoolOf<AnchorProjectile>();
    Run(5);
    // Long enough off for every anchor to be back, and for more than an interval to pass.
    traps.Set(0);
    Run(3.5f);
    // An interval still running from before the switch-off would shoot too early here, and one
    // counted from the switching on would shoot too late.
    SwitchOnAndSeeTheFirstAnchorAtItsDelay(pool);
}

TEST_F(TrapTest, ABirdDropsItsEggsNoOftenerThanItsLevelAllows) {
    // Each egg bursts where it lands, as long after its drop as the one before it.
    for (const auto& [speedLevel, interval] : {std::pair{1, 0.85f}, {6, 0.1f}}) {
        SCOPED_TRACE(speedLevel);
        speed.Set(speedLevel);
        Open("Bird");
        std::vector<double> bursts;
        // Half a minute, a frame at a time, so a burst is dated to within one frame.
        for (int frame = 0; frame < 60 * 30; ++frame) {
            const int before = trapSounds;
            Run(1 / 60.0f);
            if (trapSounds > before)
                bursts.push_back(Time::Now());
        }
        ASSERT_GT(bursts.size(), 3);
        double closest = 100;
        for (size_t i = 1; i < bursts.size(); ++i)
            closest = std::min(closest, bursts[i] - bursts[i - 1]);
        // The lower bound allows for about two frames of error. The upper one, 1.15 s at level 1
        // and 0.8 s at level 6, makes sure that eggs do come about as close together as allowed.
        EXPECT_GT(closest, interval - 0.03f);
        EXPECT_LT(closest, std::max(interval, 0.5f) + 0.3f);
        level->Object().Destroy();
        Run(3);
    }
}

TEST_F(TrapTest, AnAnchorsPreviewFollowsItsArcDownToTheGroundBelowItsSpawnPoint) {
    traps.Set(0);
    Open("PirateIslandAnchor");
    auto& trap = Trap<PirateIslandAnchorTrap>(0);
    // Given its own mass because the speed of the arc depends on it.
    trap.gizmoBallMass = 2;
    // Over the floor, and beneath it, where the ray finds nothing and the arc ends 50 units down.
    for (const float height : {0.86f, -1.0f}) {
        SCOPED_TRACE(height);
        trap.ballSpawnPoint->SetPosition({-0.6f, height, 0});
        PathGizmos gizmos;
        trap.DrawGizmos(gizmos);
        const auto& arc = gizmos.Lines();
        ASSERT_FALSE(arc.empty());
        const Vec3 start = trap.ballSpawnPoint->Position();
        // A push of 250 on a mass of 2 during one physics step of 0.02 s gives 2.5 units a second.
        const Vec3 velocity = trap.ballSpawnPoint->Forward() * 250.0f / 2.0f * 0.02f;
        EXPECT_EQ(arc.front().from, start);
        // The arc is drawn in pieces of 0.05 s, and the first must end where speed and gravity
        // take a body in that time.
        const Vec3 first = start + velocity * 0.05f + 0.5f * Physics::Gravity() * 0.05f * 0.05f;
        EXPECT_NEAR(glm::distance(arc.front().to, first), 0, 1e-5f);
        const float groundY = height > 0 ? 0 : height - 50;
        // The last piece crosses the ground: it starts on or above it and ends below. For a spawn
        // point at -1, where no ground is found, that height is -51.
        EXPECT_LT(arc.back().to.y, groundY);
        EXPECT_GE(arc.back().from.y, groundY);
        // At 0.05 s a piece, 120 pieces are 6 s of flight at most.
        EXPECT_LE(arc.size(), 120);
    }
}

TEST_F(TrapTest, TheLavaSparksPreviewTheBoxWithinWhichTheyCome) {
    const auto& sparks = Instantiate<LavaParticleGenerator>(AddTemplate(R"(
        <Object position="1 0 2">
          <LavaParticleGenerator range="2 4 6" particleSystem="embers"/>
          <ParticleSystem name="embers" position="0 0.5 0"/>
        </Object>)"));
    PathGizmos gizmos;
    sparks.DrawGizmos(gizmos);
    // A box has twelve edges, each drawn once.
    ASSERT_EQ(gizmos.Lines().size(), 12);
    for (const auto& [from, to, color] : gizmos.Lines()) {
        // The box is centred on the particle system, at (1, 0, 2) + (0, 0.5, 0), not on the
        // generator's own object. Half the range of 2, 4 and 6 gives the distances 1, 2 and 3 of
        // its corners.
        const Vec3 offset = glm::abs(from - Vec3(1, 0.5f, 2));
        EXPECT_EQ(offset, Vec3(1, 2, 3));
        // Each edge runs along one axis, the whole of the box's side.
        const Vec3 edge = glm::abs(to - from);
        EXPECT_EQ(std::ranges::count_if(std::array{edge.x, edge.y, edge.z}, [](float side) { return side > 0; }), 1);
        EXPECT_EQ(edge.x + edge.y + edge.z, edge.x > 0 ? 2 : edge.y > 0 ? 4 : 6);
    }
}

TEST_F(TrapTest, ABoulderRollsFasterForEachLevelAndGoesBackOnceThroughADoubleFinish) {
    Open("Boulder");
    // A level adds 0.25 to a pace of 5: nine levels more make 7.25 and eleven make 7.75.
    for (const auto& [speedLevel, pace] : {std::pair{1, 5.0f}, {10, 7.25f}, {12, 7.75f}}) {
        speed.Set(speedLevel);
        // Boulders already rolling keep their pace; the next one takes the new.
        Run(1.2f);
        int rolling = 0;
        // Waits up to 4 s for a boulder still short of z = 0.3. Even the slowest covers 6 units in
        // the 1.2 s before, so older ones are taken to be past that point by now.
        for (int step = 0; step < 80 && rolling == 0; ++step) {
            Run(0.05f);
            for (BoulderProjectile* boulder : level->Object().Parent()->GetComponentsInChildren<BoulderProjectile>())
                if (boulder->Object().IsActive() && boulder->Object().Position().z < 0.3f) {
                    ++rolling;
                    EXPECT_FLOAT_EQ(boulder->Speed(), pace) << speedLevel;
                }
        }
        EXPECT_GT(rolling, 0) << speedLevel;
    }

    traps.Set(0);
    Run(3);
    auto& pool = PoolOf<BoulderProjectile>();
    const int idle = pool.IdleCount();
    // At a speed of 40 one step of 0.02 s takes it from 4.1 to 4.9, into both finish volumes
    // together.
    BoulderProjectile& boulder = pool.Spawn({0, 0, 4.1f});
    boulder.SetSpeed(40);
    // Its trap may give it back later than at once; until then it must not ask again.
    int returns = 0;
    // Merely counts and does not give the boulder back, so it stays in play and has the chance to
    // report a second time.
    boulder.OnComplete = {owner, [&] { ++returns; }};
    // Two finish volumes that a step of 0.8 crosses at once.
    Instantiate(AddTemplate(R"(<BoxCollider tag="Finish" isTrigger="true" size="7 2 0.2" center="0 1 4.6"/>)"));
    Run(0.5f);
    EXPECT_EQ(returns, 1);
    pool.Despawn(boulder);
    EXPECT_EQ(pool.IdleCount(), idle);
}

TEST_F(TrapTest, AHydrantHurtsAMomentAfterItsJetAndItsPendingWorkEndsWithIt) {
    traps.Set(0);
    Open("FireHydrant");
    auto& hydrant = Trap<FireHydrantTrap>(0);
    const Collider& volume = *hydrant.hitCollider;
    hydrant.StartStream();
    EXPECT_TRUE(volume.IsEnabled());
    // The volume outlasts the jet for a moment: it is still on 0.2 s after the stop and off after
    // 0.3 s.
    hydrant.StopStream();
    Run(0.2f);
    EXPECT_TRUE(volume.IsEnabled());
    Run(0.1f);
    EXPECT_FALSE(volume.IsEnabled());

    hydrant.StartStream();
    hydrant.StopStream();
    // Destroyed with the switching off of the volume still due. The run goes on past that time,
    // and the test passes if nothing reaches for the hydrant that is gone.
    hydrant.Object().Destroy();
    Run(0.5f);
}

TEST_F(TrapTest, APumpkinBurstsAMomentAfterItsEventAndNotAfterItIsGone) {
    traps.Set(0);
    Open("Pumpkin Pumpkin");
    auto& pumpkin = Trap<PumpkinTrap>(0);
    // Its clip stands still, and the blast alone moves.
    pumpkin.settings.updateMode = Animator::Update::Posed;
    // Switched on by hand, as the trap level stays at 0 and the second pumpkin is to remain off.
    pumpkin.Toggle(true);
    const Collider& blast = *pumpkin.pumpkinExplosion->col;
    pumpkin.StartPumpkinBlast();
    // The checks fall 1.7, 1.8, 1.95 and 2.05 s after the event, so the blast starts between the
    // first two and ends between the last two.
    for (const auto& [wait, isLive] : {std::pair{1.7f, false}, {0.1f, true}, {0.15f, true}, {0.1f, false}}) {
        Run(wait);
        EXPECT_EQ(blast.IsEnabled(), isLive) << Time::Now();
    }
    EXPECT_EQ(trapSounds, 1);

    Trap<PumpkinTrap>(1).StartPumpkinBlast();
    Trap(1).Object().Destroy();
    // Runs past the moment at which the blast would have come; a second sound would mean that it
    // outlived its pumpkin.
    Run(2);
    EXPECT_EQ(trapSounds, 1);
}

TEST_F(TrapTest, ACoilStrikesOneEnemyWithinReachAtEachCheckAndItsBoltsComeBack) {
    speed.Set(10);
    Open("TeslaCoil");
    const TrapDummy& far = AddDummy({0, 0, 2.4f});
    Run(1);
    // An enemy out of reach sets off nothing, not even the sound, which lets the sounds below
    // stand for bolts.
    EXPECT_EQ(trapSounds, 0);

    const TrapDummy& left = AddDummy({-0.8f, 0, 0});
    const TrapDummy& right = AddDummy({0.8f, 0, 0});
    Run(1);
    // A check every 0.25 s, each with a bolt at one of the two; the first may come before they are in play.
    EXPECT_NEAR(trapSounds, 4, 1);
    // No more than one enemy is hurt by a bolt, so the damage cannot exceed the sounds. It may be
    // one behind, when the last bolt has been heard and has not struck yet.
    EXPECT_LE(left.damage + right.damage, trapSounds);
    EXPECT_GE(left.damage + right.damage, trapSounds - 1);
    EXPECT_EQ(far.damage, 0);

    traps.Set(0);
    // A bolt is given back a second after it is shown, so the last ones are home by now.
    Run(1.1f);
    auto& pool = PoolOf<LightningProjectile>();
    EXPECT_EQ(pool.IdleCount(), std::ssize(level->Object().Parent()->GetComponentsInChildren<LightningProjectile>()));

    // A bolt that goes with its level takes its pending work along.
    LightningProjectile& bolt = pool.Spawn();
    bolt.Show({0, 1, 0}, {0, 0, 0});
    bolt.Object().Destroy();
    // Past the second after which the bolt would have been given back, had it still existed.
    Run(1.2f);
}

TEST_F(TrapTest, ACrystalStrikesAlongItsBeamOnlyWhileItsPartnerIsOn) {
    traps.Set(1);
    Open("Crystal Crystal");
    auto& first = Trap<CrystalTrap>(0);
    auto& second = Trap<CrystalTrap>(1);
    first.Object().SetPosition({0, 0, -1.2f});
    second.Object().SetPosition({0, 0, 1.2f});
    // The link goes one way: the second crystal sends its beam to the first and depends on it
    // being on.
    second.connectedCrystal = first;
    const TrapDummy& between = AddDummy({0.2f, 0, 0.3f});
    // Stands behind the second crystal, in line with the beam but outside the stretch between the
    // two.
    const TrapDummy& beyond = AddDummy({0, 0, 2.4f});

    // The beam is measured at a sync, which the second gets as it is bought.
    traps.Set(2);
    // One whole round of the clip at 0.3 a second, about 3.3 s, so the beam has come on at some
    // point.
    Run(1 / 0.3f + 0.1f);
    EXPECT_GT(between.damage, 0);
    EXPECT_EQ(beyond.damage, 0);
    EXPECT_FLOAT_EQ(second.BeamActiveDuration(), 0.85f);

    // Without its partner, and with a beam cut short by switching off, it strikes nothing.
    const float struck = between.damage;
    traps.Set(0);
    Run(0.1f);
    EXPECT_FALSE(second.hitCollider->IsEnabled());
    // Past the level and by hand, because buying in order could not have the second crystal on
    // without the first.
    first.Toggle(false);
    second.Toggle(true);
    Run(2 / 0.3f);
    EXPECT_EQ(between.damage, struck);

    // A partner switched off in the middle of a beam leaves no volume behind.
    first.Toggle(true);
    second.SyncWithPrevious(first);
    // Looks for the beam in steps of 0.05 s, up to 5 s, as its moment within the clip is not known
    // here. The assertion that follows keeps the last check from passing without a beam ever
    // having been lit.
    for (int step = 0; step < 100 && !second.hitCollider->IsEnabled(); ++step)
        Run(0.05f);
    ASSERT_TRUE(second.hitCollider->IsEnabled());
    first.Toggle(false);
    Run(1);
    EXPECT_FALSE(second.hitCollider->IsEnabled());
}

TEST_F(TrapTest, OverlappingCrystalBeamsGoOutWhenTheFirstIsDue) {
    Open("Crystal Crystal");
    auto& first = Trap<CrystalTrap>(0);
    auto& second = Trap<CrystalTrap>(1);
    // Keeps the clip from showing beams of its own, so the two calls below are the only ones.
    second.settings.updateMode = Animator::Update::Posed;
    second.connectedCrystal = first;
    second.SyncWithPrevious(first);
    second.ShowBeam();
    Run(0.5f);
    // Shown again at 0.5 s, the beam does not get a new term: it is on at 0.8 s and out at 0.9 s,
    // though the second call alone would have kept it until 1.35 s.
    second.ShowBeam();
    Run(0.3f);
    EXPECT_TRUE(second.hitCollider->IsEnabled());
    // 0.85 s after the first beam at speed level 1.
    Run(0.1f);
    EXPECT_FALSE(second.hitCollider->IsEnabled());
}

TEST_F(TrapTest, ABeamFadesInFromNothingEachTimeAndOutFromWhereItIs) {
    Open("Crystal");
    CrystalBeamLine& line = *Trap<CrystalTrap>(0).beamLines.at(0);
    const auto alpha = [&] { return line.lineRenderer->colors.at(0).a; };
    const float lit = line.activeColor.front().a;
    line.ToggleVisibility(true, false);
    // Longer than the fade, so the line has reached its full colour.
    Run(0.4f);
    EXPECT_FLOAT_EQ(alpha(), lit);
    // Shown again while it is lit, it starts over from clear.
    line.ToggleVisibility(true, false);
    Run(1 / 60.0f);
    EXPECT_LT(alpha(), 0.05f * lit);
    // Stops partway through the fade in. A fade out that began from full colour, or from clear,
    // would jump away from this value in its first frame.
    Run(0.1f);
    const float halfway = alpha();
    line.ToggleVisibility(false, false);
    Run(1 / 60.0f);
    EXPECT_NEAR(alpha(), halfway, 0.05f * lit);
    Run(0.4f);
    EXPECT_EQ(alpha(), 0);
    // With the second argument set there is no fade, and the colour is there without a frame being
    // run.
    line.ToggleVisibility(true, true);
    EXPECT_FLOAT_EQ(alpha(), lit);

    // Of a gradient of more keys, the first two colour the start and the end.
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    line.activeColor = {red, green, blue};
    line.ToggleVisibility(true, true);
    EXPECT_EQ(line.lineRenderer->colors, (std::vector{red, green}));
}

TEST_F(TrapTest, FrostStopsASecondAfterTheLastBurstOnTheRealClockAndWhenSwitchedOff) {
    traps.Set(0);
    Open("IceThrower");
    auto& thrower = Trap<IceThrowerTrap>(0);
    traps.Set(1);
    thrower.Fire();
    // The second burst comes while the first still blows, and the second of time is counted anew:
    // 0.8 s after it, 1.4 s after the first, the frost is still on.
    Run(0.6f);
    thrower.Fire();
    Run(0.8f);
    EXPECT_TRUE(thrower.IsBlowing());
    // The remaining time runs out although game time stands still. At 1.1 s after the last burst
    // the frost is over.
    Time::SetScale(0);
    Run(0.3f);
    EXPECT_FALSE(thrower.IsBlowing());
    Time::SetScale(1);

    thrower.Fire();
    // Switching off ends the burst at once, without a frame in between, and switching on again
    // does not bring it back.
    traps.Set(0);
    EXPECT_FALSE(thrower.hitCollider->IsEnabled());
    traps.Set(1);
    Run(0.1f);
    EXPECT_FALSE(thrower.hitCollider->IsEnabled());
}

TEST_F(TrapTest, AnIcicleShattersOnceNearTheMiddleAndReachesAUnitAround) {
    traps.Set(0);
    Open("Icicle");
    playerStats.Damage().Set(2);
    // About 0.76 from the point of impact, within the reach of one unit; the other stands 1.4
    // away.
    const TrapDummy& near = AddDummy({0.7f, 0, 0.3f});
    const TrapDummy& far = AddDummy({1.4f, 0, 0});
    auto& pool = PoolOf<IcicleProjectile>();
    const int idle = pool.IdleCount();
    // A second ground, met in the same step.
    Instantiate(AddTemplate(R"(<BoxCollider tag="Ground" isTrigger="true" size="7 0.2 12" center="0 -0.1 0"/>)"));

    int returns = 0;
    for (int drop = 0; drop < 2; ++drop) {
        IcicleProjectile& icicle = pool.Spawn({0, 1.5f, 0});
        icicle.OnReturn = {owner, [&] { ++returns; }};
        Run(1);
        // The callback above just counts, so the icicle has to be given back here before the next
        // drop.
        pool.Despawn(icicle);
    }
    // One return for each drop although two grounds are met, and 2 damage a drop makes 4.
    EXPECT_EQ(returns, 2);
    EXPECT_EQ(pool.IdleCount(), idle);
    EXPECT_EQ(near.damage, 4);
    EXPECT_EQ(far.damage, 0);
}

TEST_F(TrapTest, IciclesComeInEveryShapeOneAtATime) {
    traps.Set(0);
    Open("Icicle");
    std::set<size_t> shapes;
    // None is given back, so these are twelve different icicles.
    for (int made = 0; made < 12; ++made) {
        const IcicleProjectile& icicle = PoolOf<IcicleProjectile>().Spawn({0, 5, 0});
        const auto shown =
            std::ranges::count_if(icicle.icicleMeshes, [](const auto& mesh) { return mesh->IsActive(); });
        // With no mesh shown the icicle would be invisible, and with two the shapes would overlap.
        ASSERT_EQ(shown, 1);
        for (size_t shape = 0; shape < icicle.icicleMeshes.size(); ++shape)
            if (icicle.icicleMeshes[shape]->IsActive())
                shapes.insert(shape);
    }
    EXPECT_EQ(shapes.size(), 2);
}

TEST_F(TrapTest, AnIcicleTakenAgainKeepsTheHeadingThatItWasMadeWith) {
    traps.Set(0);
    Open("Icicle");
    auto& pool = PoolOf<IcicleProjectile>();
    std::map<const IcicleProjectile*, float> headings;
    // The bound is worked out anew in each round, but the icicle is back by then, so it does not
    // change. With ten in the pool this makes 30 lives, enough to meet the same ones again.
    for (int life = 0; life < 3 * pool.IdleCount(); ++life) {
        IcicleProjectile& icicle = pool.Spawn({0, 5, 0});
        const float yaw = icicle.Object().EulerAngles().y;
        // emplace adds a heading at the first meeting only and returns the stored one either way,
        // so each later life is compared with the first.
        EXPECT_NEAR(yaw, headings.emplace(&icicle, yaw).first->second, 0.01f) << life;
        pool.Despawn(icicle);
    }
    // Not all of them unturned.
    EXPECT_TRUE(std::ranges::any_of(headings, [](const auto& made) { return made.second > 1; }));
}

TEST_F(TrapTest, AnIciclesShadowIsRoundOnTheGroundBelowAndShrinksToTwoUnitsWhateverTheIciclesSize) {
    traps.Set(0);
    Open("Icicle");
    IcicleProjectile& icicle = PoolOf<IcicleProjectile>().Spawn({0.3f, 5, 0.2f});
    // The shadow has to make up for this scale to keep its size in the world.
    icicle.Object().SetLocalScale(Vec3(0.8f));
    const SceneObject& shadow = icicle.shadowRenderer->Object();
    // The disc's own x and y, as they lie in the world.
    const auto across = [&](int axis) { return Vec3(shadow.WorldMatrix()[axis]); };
    Run(1 / 60.0f);
    EXPECT_TRUE(icicle.shadowRenderer->IsEnabled());
    EXPECT_NEAR(shadow.Position().y, 0.02f, 1e-4f);
    // High above the ground the shadow is still more than 10 across. It shrinks to 2 as the icicle
    // comes down.
    EXPECT_GT(glm::length(across(0)), 10);

    Run(0.6f);
    EXPECT_NEAR(shadow.Position().x, icicle.Object().Position().x, 1e-4f);
    EXPECT_NEAR(shadow.Position().z, icicle.Object().Position().z, 1e-4f);
    EXPECT_EQ(shadow.LocalScale().z, 1);
    for (const int axis : {0, 1}) {
        EXPECT_NEAR(glm::length(across(axis)), 2, 1e-3f);
        // Neither axis rises or sinks, so the disc lies flat on the ground.
        EXPECT_NEAR(across(axis).y, 0, 1e-4f);
    }
}

TEST_F(TrapTest, AFlameBurnsOnWhileItIsFedAndGoesOutWithItsTrap) {
    traps.Set(0);
    Open("Flamethrower Flamethrower");
    auto& flamethrower = Trap<FlamethrowerTrap>(0);
    flamethrower.Fire();
    // Fed every 0.6 s, the flame burns without a break for 1.8 s, since each call starts its
    // second afresh. The last call falls at the end of the loop, and the 0.9 s and 1.1 s below are
    // counted from it.
    for (int fed = 0; fed < 3; ++fed) {
        Run(0.6f);
        EXPECT_TRUE(flamethrower.IsBurning());
        flamethrower.Fire();
    }
    Run(0.9f);
    EXPECT_TRUE(flamethrower.boxCollider->IsEnabled());
    Run(0.2f);
    EXPECT_FALSE(flamethrower.IsBurning());
    EXPECT_FALSE(flamethrower.boxCollider->IsEnabled());

    // Its second is one of game time, which a paused game does not spend.
    flamethrower.Fire();
    Time::SetScale(0);
    // Two seconds at a standstill use up nothing, unlike the frost of the ice thrower, so
    // afterwards the flame still has its whole second.
    Run(2);
    EXPECT_TRUE(flamethrower.IsBurning());
    Time::SetScale(1);
    Run(1.1f);
    EXPECT_FALSE(flamethrower.IsBurning());

    Trap<FlamethrowerTrap>(1).Fire();
    // Destroyed while burning; the run goes past the end of its second, which must find nothing
    // left to do.
    Trap(1).Object().Destroy();
    Run(1.5f);
}

TEST_F(TrapTest, ACloudOfSporesHurtsAQuarterSixTimesAndLingersInEachOfItsLives) {
    traps.Set(0);
    Open("Mushroom");
    playerStats.Damage().Set(2);
    const TrapDummy& under = AddDummy({0, 0, 1.9f});
    const TrapDummy& beyond = AddDummy({0, 0, -2.2f});
    auto& pool = PoolOf<MushroomPoisonGas>();
    // The last life is the first cloud's again, taken back from the pool.
    const int lives = pool.IdleCount() + 1;
    const MushroomPoisonGas* first = nullptr;
    int returns = 0;
    for (int life = 1; life <= lives; ++life) {
        MushroomPoisonGas& cloud = pool.Spawn({0, 0, 0});
        if (!first)
            first = &cloud;
        cloud.OnReturn = {owner, [&] {
                              ++returns;
                              // Given back from within its own callback, as its owner would do it.
                              pool.Despawn(cloud);
                          }};
        Run(3.9f);
        // Six hits of a quarter of 2 make 3 in each life, and the sum grows from life to life: a
        // cloud that came back spent would leave it short.
        EXPECT_FLOAT_EQ(under.damage, life * 6 * 0.25f * 2) << life;
        EXPECT_EQ(returns, life - 1);
        // Crosses the fourth second, at which the cloud is given back, some time after its last
        // hit.
        Run(0.2f);
        EXPECT_EQ(returns, life);
        if (life == lives)
            EXPECT_EQ(&cloud, first);
    }
    EXPECT_EQ(beyond.damage, 0);
}

TEST_F(TrapTest, TheAnchorAndTheCoilKeepTheirIntervalAtEachSpeedLevel) {
    // The anchor goes evenly from 6 s at level 0 to 2 s at level 9, about 0.444 s less a level,
    // and stays there. The coil's figures fit 2 s less 0.2 s a level, with 0.25 s as the least.
    for (const auto& [kind, speedLevel, interval] : {std::tuple{"PirateIslandAnchor", 0, 6.0f},
                                                     {"PirateIslandAnchor", 1, 5.556f},
                                                     {"PirateIslandAnchor", 9, 2.0f},
                                                     {"PirateIslandAnchor", 12, 2.0f},
                                                     {"TeslaCoil", 1, 1.8f},
                                                     {"TeslaCoil", 5, 1.0f},
                                                     {"TeslaCoil", 9, 0.25f}}) {
        SCOPED_TRACE(fmt::format("{} at {}", kind, speedLevel));
        speed.Set(speedLevel);
        Open(kind);
        // A coil strikes only when an enemy is in reach, so without this dummy nothing would be
        // heard from it.
        const TrapDummy& inReach = AddDummy({0.5f, 0, 0});
        // Each anchor is heard where it lands, after a flight as long as the last give or take a physics step; each
        // bolt as it strikes.
        std::vector<double> heard;
        // Gives up after 20 s, so a trap that stays silent fails the count below instead of
        // hanging the test.
        for (const double end = Time::Now() + 20; heard.size() < 3 && Time::Now() < end;) {
            const int before = trapSounds;
            Run(1 / 60.0f);
            if (trapSounds > before)
                heard.push_back(Time::Now());
        }
        ASSERT_EQ(heard.size(), 3);
        const double slack = std::string_view(kind) == "TeslaCoil" ? 1.5 / 60 : 0.05;
        EXPECT_NEAR(heard[1] - heard[0], interval, slack);
        EXPECT_NEAR(heard[2] - heard[1], interval, slack);
        level->Object().Destroy();
        inReach.Object().Destroy();
        Run(0.1f);
    }
}

TEST_F(TrapTest, ABoltFlashesUpStrikesForATenthAndIsGivenBackAfterASecond) {
    traps.Set(0);
    Open("TeslaCoil");
    auto& pool = PoolOf<LightningProjectile>();
    LightningProjectile& bolt = pool.Spawn();
    int returns = 0;
    bolt.OnReturn = {owner, [&] { ++returns; }};
    bolt.Show({0, 1.25f, 0}, {0.5f, 0, 0});
    const double start = Time::Now();
    EXPECT_EQ(bolt.settings.lineRenderer->points, (std::vector<Vec3>{{0, 1.25f, 0}, {0.5f, 0, 0}}));
    EXPECT_EQ(bolt.settings.sphereCollider->Object().Position(), Vec3(0.5f, 0, 0));
    const Color lit = bolt.settings.color, unlit{1, 0, 0, 0};
    // Up to its colour in 0.1 s, held, and back to clear red from 0.25 s to 0.5 s.
    for (const auto& [until, colour, isStriking, returned] : {std::tuple{0.08f, std::optional<Color>(), true, 0},
                                                              {0.12f, std::optional(lit), false, 0},
                                                              {0.22f, std::optional(lit), false, 0},
                                                              {0.52f, std::optional(unlit), false, 0},
                                                              {0.98f, std::optional(unlit), false, 0},
                                                              {1.02f, std::optional(unlit), false, 1}}) {
        // Runs up to a time and not for a time, so that rounding to frames does not add up over
        // the six checks.
        Run(static_cast<float>(start + until - Time::Now()));
        SCOPED_TRACE(until);
        const Color shown = bolt.settings.lineRenderer->colors.at(0);
        if (colour)
            EXPECT_EQ(shown, *colour);
        else
            EXPECT_GT(shown.a, 0);
        EXPECT_EQ(bolt.settings.sphereCollider->IsEnabled(), isStriking);
        EXPECT_EQ(returns, returned);
    }
}

TEST_F(TrapTest, AFairyFliesToAndFroAlongItsPointsAndStingsOnlyInFlight) {
    speed.Set(10);
    Open("Fairy");
    auto& fairy = Trap<FairyTrap>(0);
    std::vector<int> visited;
    for (int flight = 0; flight < 5; ++flight) {
        // Past the end of a flight but before the next one: at 0.6 s the fairy rests, and its
        // collider must be off.
        Run(0.6f);
        EXPECT_FALSE(fairy.hitCollider->IsEnabled());
        Run(0.45f);
        // Read at 1.05 s, early in the second flight, and then every 1.05 s up to 5.25 s in the
        // sixth. The target of the first flight is therefore not in the list.
        visited.push_back(fairy.CurrentTarget());
    }
    // Its first flight is on its first frame, and one a second follows at level 10.
    EXPECT_EQ(visited, (std::vector{2, 1, 0, 1, 2}));
}

TEST_F(TrapTest, AMagicMushroomFlashesOnlyWhereItHasASecondPart) {
    traps.Set(0);
    Open("MagicMushroom MagicMushroom");
    auto& whole = Trap<MagicMushroomTrap>(0);
    auto& plain = Trap<MagicMushroomTrap>(1);
    // Cut down to one part, this mushroom has nothing at index 1, where the other one flashes.
    // Firing it must neither fail nor tint the part that is left.
    plain.meshRenderer.resize(1);
    whole.FireMagic();
    plain.FireMagic();
    Run(0.3f);
    EXPECT_GT(whole.meshRenderer[1]->GetFloat("_WhiteTintIntensity"), 0.5f);
    EXPECT_EQ(plain.meshRenderer[0]->GetFloat("_WhiteTintIntensity"), 0);
    // Both bolts land on the lane and are given back.
    Run(1.5f);
    auto& pool = PoolOf<MagicMushroomProjectile>();
    // All that exist are idle again, so the mushroom without a flash has fired and got its bolt
    // back as well.
    EXPECT_EQ(pool.IdleCount(),
              std::ssize(level->Object().Parent()->GetComponentsInChildren<MagicMushroomProjectile>()));
}

} // namespace
} // namespace Velkor
