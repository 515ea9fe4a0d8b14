/*
 * Runs the authored levels and measures them against their own lanes: whether enemies and elites
 * stay on it to the finish, whether each trap kills beside it, and whether scenery and controls
 * keep off it. FieldTest opens a level with its traps off, so a test brings in its own enemies and
 * switches on the traps it wants. Positions are projected onto the lane, which gives a distance
 * along it and one from its middle. DisplayTest projects points of the field to the screen instead
 * and compares them with the controls there.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/Model.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/EnemySystem/DeathListeners.h"
#include "Game/Core/EnemySystem/EnemyConfigProvider.h"
#include "Game/Core/LevelSystem/LevelData.h"
#include "Game/Gameplay/EnemySystem/Elite/EliteEnemy.h"
#include "Game/Gameplay/EnemySystem/Enemy.h"
#include "Game/Gameplay/EnemySystem/EnemyBase.h"
#include "Game/Gameplay/EnemySystem/EnemyGlobalSpeedController.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/LevelSystem/Scenery/Diorama.h"
#include "Game/Gameplay/LevelSystem/Traps/CrystalTrap.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"
#include "Game/Gameplay/SessionDatabase.h"
#include "Game/Widgets/LevelVanity/LevelVanityView.h"
#include "Support/AuthoredLevels.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

constexpr int FirstEliteLevel = 4;
// Enemies start up to 0.35 from the middle, which leaves 0.25 for straying.
constexpr float LaneHalfWidth = 0.6f;

/// The level of that number in the real game, with its traps off and its tube idle.
class FieldTest : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    // The save stands at the second stage and the order puts the wanted level there, so any level
    // can be played at the same stage. The target of 1e9 keeps it from being completed by the
    // kills. All this must be set before the scene opens. Doubled braces stand for single ones in
    // the format string.
    void SetUp() override {
        Drive(fmt::format(R"(save Level.json {{"currentLevel":2,"enemiesLevel":0}}
            config level_settings {{"levels":{{"2":{{"target":1e9}}}},"level_order":[1,{}]}}
            wait 1
            scene Scenes/Game
            wait 0.5)",
                          GetParam()));
        for (const Ref<TrapView>& trap : Level().TrapViews())
            trap->Toggle(false);
        Get<EnemyDeathListener>().OnEnemyKilled.Subscribe(owner, [this](const EnemyPreset& preset) {
            ++kills;
            rewards += preset.reward;
        });
    }

    LevelView& Level() { return Get<LevelView>(); }
    const VertexPath& Lane() { return Level().Object().Require<Diorama>().Lane(); }
    const std::vector<EnemyView*>& Enemies() { return Get<EnemyRegistry>().Enemies(); }

    // Sets an enemy down at a distance along the lane, a little to one side and facing along it.
    // The tier wraps around, so a running number goes through all the presets. As a copy it walks
    // at once, without the dash out of the tube.
    void Spawn(float at, size_t tier) {
        const auto& presets = Get<EnemyConfigProvider>().SpawnSettings().EnemyPresets;
        const VertexPath::Vertex spot = Lane().At(at);
        Get<Enemy::Factory>().Create({.Position = spot.point + spot.normal * Random::Range(-0.35f, 0.35f),
                                      .Rotation = LookRotation(spot.direction),
                                      .Preset = &*presets[tier % presets.size()],
                                      .IsDupe = true});
    }

    double Blobs() { return Get<ISessionDatabase>().Blobs().Value().ToDouble(); }

    /// What the traps have thrown and not yet had back in their pools.
    int ProjectilesOut() {
        int out = 0;
        // Several groups bear this name, so their active children are added up.
        for (const SceneObject* group : Runtime::Get<Scenes>().SceneRoot()->Children())
            if (group->Name() == "Projectiles")
                out += static_cast<int>(std::ranges::count_if(group->Children(), &SceneObject::IsActive));
        return out;
    }

    int kills = 0;
    double rewards = 0;
};

TEST_P(FieldTest, EveryEnemyKeepsToTheLaneAndReachesTheFinish) {
    const VertexPath& lane = Lane();
    for (const float speed : {1.0f, 6.0f}) {
        SCOPED_TRACE(fmt::format("speed {}", speed));
        // The global speed comes on top of 1, so 0 and 5 give the two speeds.
        Get<EnemyGlobalSpeedController>().GlobalSpeed = speed - 1;
        std::map<const EnemyView*, float> lastSeenAt;
        // Twice the time that a walk down the middle takes, and every kind of enemy several times over.
        for (int step = 0; step < (2 * lane.Length() / speed + 5) * 10; ++step) {
            // The first 48 steps each add an enemy, 0.1 seconds apart. After that the loop ends as
            // soon as the lane is empty, and the limit above matters only if one is stuck: 45
            // seconds for a lane of 20 at speed 1.
            if (step < 48)
                Spawn(0.6f, step);
            else if (Enemies().empty())
                break;
            driver.Game().RunFor(0.1);
            for (const EnemyView* enemy : Enemies()) {
                const Vec3 place = enemy->Object().Position();
                // Written at every step, so that for an enemy that has left it still holds the
                // last place where it was seen.
                lastSeenAt[enemy] = lane.ClosestDistanceAlong(place);
                ASSERT_LT(glm::distance(place, lane.PointAt(lastSeenAt[enemy])), LaneHalfWidth) << lastSeenAt[enemy];
            }
        }
        EXPECT_EQ(Enemies().size(), 0u);
        // At speed 6 an enemy covers 0.6 in a step, so it may be last seen some way before the
        // finish; the margin allows for that.
        for (const auto& [enemy, at] : lastSeenAt)
            EXPECT_GT(at, lane.Length() - 2.2f);
    }
    EXPECT_EQ(kills, 0);
}

TEST_P(FieldTest, ItsEliteFitsTheLaneToTheFinish) {
    // Levels below the first with elites have no such factory, which is checked in both
    // directions. Without one the loop below has no speeds to run.
    auto* factory = Services().TryResolve<EliteEnemy::Factory>();
    EXPECT_EQ(factory != nullptr, GetParam() >= FirstEliteLevel);
    for (const float speed : factory ? std::vector{1.0f, 6.0f} : std::vector<float>()) {
        Get<EnemyGlobalSpeedController>().GlobalSpeed = speed - 1;
        const VertexPath::Vertex mouth = Lane().At(0.6f);
        const Ref<EliteEnemy> elite =
            factory->Create({.Position = mouth.point, .Rotation = LookRotation(mouth.direction)});
        float at = 0;
        // The elite may go at any step, so the Ref is tested before each use. The limit of 1000
        // steps is 100 seconds.
        for (int step = 0; step < 1000 && elite && elite->IsRunning(); ++step) {
            at = Lane().ClosestDistanceAlong(elite->Object().Position());
            ASSERT_LT(glm::distance(elite->Object().Position(), Lane().PointAt(at)), LaneHalfWidth) << speed;
            driver.Game().RunFor(0.1);
        }
        EXPECT_FALSE(elite && elite->IsRunning()) << speed;
        EXPECT_GT(at, Lane().Length() - 2.4f) << speed;
    }
}

TEST_P(FieldTest, EveryTrapKillsAtItsSlowestAndFastestAndEachKillIsPaid) {
    const double blobsBefore = Blobs();
    EXPECT_GE(Level().TotalTraps(), 5);
    EXPECT_LE(Level().TotalTraps(), 10);
    for (const int speedLevel : {1, 12})
        for (const Ref<TrapView>& trap : Level().TrapViews()) {
            // A crystal strikes along its beam to a partner that is on, and one without a partner only as another's.
            auto* crystal = dynamic_cast<CrystalTrap*>(&*trap);
            // A crystal without a partner is only looked up here as the partner of another. It is
            // tested together with that one, whose turn switches both on.
            if (crystal && !crystal->connectedCrystal) {
                EXPECT_TRUE(std::ranges::any_of(Level().TrapViews(), [&](const Ref<TrapView>& other) {
                    auto* beaming = dynamic_cast<CrystalTrap*>(&*other);
                    return beaming && beaming->connectedCrystal && &*beaming->connectedCrystal == crystal;
                })) << trap->Object().Name();
                continue;
            }
            const float at = Lane().ClosestDistanceAlong(trap->Object().Position());
            trap->Toggle(true);
            trap->SetSpeed(speedLevel);
            if (crystal) {
                crystal->connectedCrystal->Toggle(true);
                crystal->SyncWithPrevious(*crystal->connectedCrystal);
            }
            // Set back for each trap, while rewards go on adding up for the sum at the end.
            kills = 0;
            for (int step = 0; step < 80 && kills == 0; ++step) {
                // One of the first tier every quarter second, a unit before the trap, for up to 20
                // seconds or until the first kill.
                Spawn(at - 1, 0);
                driver.Game().RunFor(0.25);
            }
            EXPECT_GT(kills, 0) << trap->Object().Name() << " at speed level " << speedLevel;

            trap->Toggle(false);
            if (crystal)
                crystal->connectedCrystal->Toggle(false);
            // Those that it has only hurt have been paid their share, and are paid the rest.
            for (EnemyView* enemy : std::vector(Enemies()))
                enemy->Object().Require<EnemyBase>().TakeDamage(1e9f);
            // Ends only because an enemy that is switched off leaves the registry, so the list is
            // read anew each time.
            while (!Enemies().empty())
                Enemies().back()->Object().SetActive(false);
            // What it has thrown or left lingering must not count for the next one, and is back by then: a boulder
            // that rolls away from the finish never is.
            driver.Game().RunFor(4.2);
            EXPECT_EQ(ProjectilesOut(), 0) << trap->Object().Name() << " at speed level " << speedLevel;
        }
    // Without this the sums could agree at zero, with nothing paid and nothing earned.
    EXPECT_GT(rewards, 0);
    EXPECT_NEAR(Blobs() - blobsBefore, rewards, 0.01);
}

TEST_P(FieldTest, SceneryKeepsToItsBudgetAndOffTheLane) {
    size_t triangles = 0, models = 0;
    for (const SceneObject* child : Level().Object().Children()) {
        if (child->Name() != "Scenery")
            continue;
        const Geometry geometry = child->Require<Model>().CurrentMesh()->Build({});
        triangles += geometry.TriangleCount();
        ++models;
        for (const Vertex& vertex : geometry.vertices) {
            const Vec3 foot = vertex.position * Vec3(1, 0, 1);
            // Only what stands between 0.1 and 0.6 high has to keep clear. Lower and higher parts
            // may lie over the lane.
            if (vertex.position.y < 0.1f || vertex.position.y > 0.6f)
                continue;
            const float at = Lane().ClosestDistanceAlong(foot);
            // Scenery may stand across the last 1.5 units. Elsewhere it has to stay more than 0.55
            // from the middle.
            const bool isAtFinish = at > Lane().Length() - 1.5f;
            ASSERT_TRUE(isAtFinish || glm::distance(foot, Lane().PointAt(at)) > LaneHalfWidth - 0.05f) << at;
        }
    }
    EXPECT_GT(triangles, 0u);
    // The limits hold for all the scenery of a level together, not for each model.
    EXPECT_LT(triangles, 30'000u);
    EXPECT_LE(models, 5u);
}

TEST_P(FieldTest, ItsPreviewShowsTheSceneryAndPlaysNothing) {
    const Asset<LevelData> level(fmt::format("Levels/Level_{}", GetParam()));
    // The project's container has none of a level's services, as the home screen's has not.
    auto& preview =
        Instantiate<LevelVanityView>(level->levelVanityTemplate, {.parent = Runtime::Get<Scenes>().ProjectRoot()});
    // Goes to locked and back, so that each view is seen both shown and hidden, and the white tint
    // is found on the locked one alone.
    for (const bool locked : {true, false}) {
        preview.ToggleLock(locked);
        EXPECT_EQ(preview.lockedView->IsActive(), locked);
        EXPECT_NE(preview.defaultView->IsActive(), locked);
        const SceneObject* scenery = (locked ? preview.lockedView : preview.defaultView)->Find("Scenery");
        ASSERT_TRUE(scenery);
        EXPECT_EQ(scenery->Require<Model>().GetFloat("_WhiteTintIntensity") > 0, locked);
    }
    EXPECT_FALSE(preview.Object().GetComponentInChildren<TrapView>());
}

INSTANTIATE_TEST_SUITE_P(Levels, FieldTest, ::testing::ValuesIn(AuthoredLevels), ::testing::PrintToStringParamName());

/// The level of that number as a player sees it on its own stage, with the banner below and abilities to cast.
class DisplayTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(DisplayTest, CoversNoLaneTrapOrTubeOnAnyShapeOfScreen) {
    // The level is opened on the stage of its own number here, since the controls shown depend on
    // the stage. The tutorials are marked as done beforehand.
    Drive(fmt::format(
        R"(save TutorialData.json {{"strongholdTownHallTutorialComplete": true, "abilityUsageTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true, "stageChallengeTutorialStep": 2}}
        save Level.json {{"currentLevel":{},"trapLevel":10}}
        wait 1
        scene Scenes/Game
        wait 3)",
        GetParam()));
    // What stays on the screen, or may come and stay; offers that pass by are left out.
    constexpr std::array Display{"blobsView",
                                 "goldsView",
                                 "settingsButton",
                                 "levelProgress",
                                 "homeButton",
                                 "enemyRateButton",
                                 "goalsButtonPlace",
                                 "removeAdsButtonPlace",
                                 "blobsRewardButtonPlace",
                                 "abilityCastButtonPlace",
                                 "addTrapButton",
                                 "addSpeedButton",
                                 "enemyButton"};
    // A place in the world with the words that name it in a failure. The spots are collected once,
    // as only their places on the screen change with its shape.
    struct Spot {
        Vec3 point;
        std::string what;
    };
    std::vector<Spot> spots;
    const LevelView& level = Get<LevelView>();
    const VertexPath& lane = level.Object().Require<Diorama>().Lane();
    for (float at = 0; at < lane.Length(); at += 0.25f) {
        const VertexPath::Vertex vertex = lane.At(at);
        // Both edges are sampled just inside the half width of 0.6, and the middle between them.
        for (const float side : {-0.55f, 0.0f, 0.55f})
            spots.push_back({vertex.point + vertex.normal * side, fmt::format("the lane at {:.2f}", at)});
    }
    for (const Ref<TrapView>& trap : level.TrapViews()) {
        const SceneObject& object = trap->Object();
        // The trap's own right axis is used, so the three points follow a trap that is turned.
        for (const float side : {-1.0f, 0.0f, 1.0f})
            spots.push_back({object.Position() + object.Right() * side + Axis::Up * 0.3f, std::string(object.Name())});
    }
    const SceneObject& pipe = *level.Object().Find("PipePoint");
    for (const Vec3& offset : {Vec3(-0.5f, 0.5f, 0), Vec3(0.5f, 0.5f, 0), Vec3(0, 0.5f, -0.5f), Vec3(0, 0.5f, 0.5f)})
        spots.push_back({pipe.Position() + offset, "the tube"});

    SceneObject& root = *Runtime::Get<Scenes>().SceneRoot();
    const Camera& camera = root.Find("mainCamera")->Require<Camera>();
    // Abilities are locked on the first stages, and the banner comes later still.
    EXPECT_EQ(root.Find("abilityCastButtonPlace") != nullptr, GetParam() >= 4);
    for (const char* shape : {"540x960", "540x1260", "720x960"}) {
        // The short wait lets the layout and the camera follow the new size. The rectangles are
        // therefore read inside this loop and not before it.
        Drive(fmt::format("size {}\nwait 0.1", shape));
        const Rect screen = root.Find("gameCanvas")->Require<RectTransform>().ScreenRect();
        for (const Spot& spot : spots) {
            const Vec2 seen = camera.WorldToScreen(spot.point);
            EXPECT_TRUE(screen.Contains(seen)) << spot.what << " leaves the screen at " << shape;
            for (const char* name : Display) {
                // A control that is not found covers nothing and passes, since some appear only on
                // later stages. A renamed one would pass in the same way, so the list has to
                // follow the layout.
                const SceneObject* shown = root.Find(name);
                EXPECT_FALSE(shown && shown->Require<RectTransform>().ScreenRect().Contains(seen))
                    << name << " covers " << spot.what << " at " << shape;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, DisplayTest, ::testing::ValuesIn(AuthoredLevels), ::testing::PrintToStringParamName());

} // namespace
} // namespace Velkor
