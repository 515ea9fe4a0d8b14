/*
 * Runs small scenes through the physics engine and checks what triggers, collisions, body motion
 * and queries report. A test builds its objects from template text through the fixture, changes
 * something, advances the world in fixed steps, then reads the diary that the fixture hangs on its
 * objects. Entries pile up until they are taken, so tests that reuse an object take them pass by
 * pass, and an expected string covers what was heard since the last take, in order. Tests that
 * build a scene for each case destroy it and step once more before building the next, because
 * names and places repeat. Some checks deliberately leave out the step, to show that tag counts
 * and queries answer at once.
 */
#include "Engine/Physics/Physics.h"
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

/// Notes "+name" for an enter, "-name" for an exit and "!name" for a collision.
class ContactDiary : public Component {
public:
    std::string entries;
    // These hold the latest collision alone, since each new one overwrites them.
    Vec3 point, normal;
    // Optional hooks, run from inside the engine's own callback, so a test can switch off or move
    // objects while a step is still telling others about its contacts.
    std::function<void()> onEnter, onExit;

    // Leaves the diary empty, so the next call returns just what was heard in between.
    std::string Take() { return std::exchange(entries, {}); }

private:
    // The entry is written before the hook runs, so it stands even when the hook switches this
    // very object off.
    void HandleTriggerEnter(Collider& other) override {
        entries += "+" + other.Object().Name();
        if (onEnter)
            onEnter();
    }
    void HandleTriggerExit(Collider& other) override {
        entries += "-" + other.Object().Name();
        if (onExit)
            onExit();
    }
    void HandleCollisionEnter(const Collision& collision) override {
        entries += "!" + collision.other.Object().Name();
        point = collision.point;
        normal = collision.normal;
    }
};

// Fixture for scenes with physics. Objects made through its helpers carry a diary and therefore
// listen for contacts; tests that need an object that does not listen instantiate a template
// directly.
class PhysicsTest : public EngineTest {
protected:
    // Places the attributes in the object's tag and the components inside it. The diary is added
    // after instantiation, so it comes behind the components of the template.
    SceneObject& Make(std::string_view attributes, std::string_view components) {
        SceneObject& object = Instantiate(AddTemplate(fmt::format("<Object {}>{}</Object>", attributes, components)));
        object.AddComponent<ContactDiary>();
        return object;
    }

    // A capsule 0.4 tall whose middle is 0.2 up, so the object's position is at its feet and it
    // spans 0 to 0.4 in height. Without gravity or turning, it stays put until it is given a speed
    // or something pushes it.
    SceneObject& MakeEnemy(Vec3 position = {}) {
        SceneObject& enemy = Make("name='enemy' layer='Enemy'", R"(<RigidBody useGravity="false" freezeRotation="xyz"/>
            <CapsuleCollider radius="0.12" height="0.4" center="0 0.2 0"/>)");
        enemy.SetPosition(position);
        return enemy;
    }

    // A box without a size is one unit wide, so a zone at the origin reaches 0.5 to each side. It
    // has no body of its own.
    SceneObject& MakeZone(std::string_view name = "zone") {
        return Make(fmt::format("name='{}'", name), "<BoxCollider isTrigger='true'/>");
    }

    static ContactDiary& Diary(SceneObject& object) { return object.Require<ContactDiary>(); }

    // Advances one fixed step at a time, so contacts are told step by step. A step is 0.02 s: a
    // body at speed 1 needs 100 of them to go from -1 to 1.
    void Step(int steps = 1) {
        while (steps-- > 0)
            runtime.Step(Time::FixedStep);
    }
};

TEST_F(PhysicsTest, BothSidesHearOnceOfAnEnterAndOnceOfAnExit) {
    SceneObject &zone = MakeZone(), &enemy = MakeEnemy({0, 0, -1});
    // The capsule is 0.12 thick around its axis, so it touches the zone from z = -0.62 to z =
    // 0.62. After 50 steps it stands at 0, well inside; after 100 it is at 1 and has left.
    enemy.Require<RigidBody>().SetVelocity({0, 0, 1});
    Step(50);
    EXPECT_EQ(Diary(enemy).entries, "+zone");
    Step(50);
    EXPECT_EQ(Diary(enemy).entries, "+zone-zone");
    EXPECT_EQ(Diary(zone).entries, "+enemy-enemy");
    EXPECT_NEAR(enemy.Position().z, 1, 1e-3f);
}

/// Hears nothing.
class Bystander : public Component {};

// Three diaries sit on one enemy, spread among components that hear nothing: one from the fixture,
// one behind 10 bystanders and one behind 70. Each must hear the enter and the exit exactly once.
TEST_F(PhysicsTest, EveryComponentThatHearsIsToldWhereverItStandsAmongThoseThatDoNot) {
    SceneObject &zone = MakeZone(), &enemy = MakeEnemy({0, 0, -1});
    std::vector<Component*> bystanders;
    const auto addBystanders = [&](int count) {
        while (count-- > 0)
            bystanders.push_back(&enemy.AddComponent<Bystander>());
    };
    addBystanders(10);
    ContactDiary& middle = enemy.AddComponent<ContactDiary>();
    addBystanders(60);
    ContactDiary& far = enemy.AddComponent<ContactDiary>();
    enemy.Require<RigidBody>().SetVelocity({0, 0, 1});
    Step(50);
    // Two before the later diaries leave, so that both move up the list.
    bystanders[0]->DestroyComponent();
    // Both removed bystanders stand before the middle diary, and they go while the enemy is
    // inside. The enter was thus told with the diaries at their old places and the exit must reach
    // them at the new ones.
    bystanders[5]->DestroyComponent();
    Step(50);
    for (const ContactDiary* diary : {&Diary(enemy), &middle, &far})
        EXPECT_EQ(diary->entries, "+zone-zone");
    EXPECT_EQ(Diary(zone).entries, "+enemy-enemy");
}

// An exit and a new enter may both fall between two steps, and both are then told, as the row that
// deactivates and reactivates the zone shows. A move from one outside place to another is silent.
TEST_F(PhysicsTest, SwitchingMovingOrGrowingAVolumeAroundABodyIsOneEnter) {
    SceneObject &zone = MakeZone(), &enemy = MakeEnemy();
    Collider& collider = zone.Require<Collider>();
    // Pairs an action with what the enemy hears in the three steps after it. The rows share one
    // scene and build on each other: the zone must be back at the origin, for instance, before its
    // scale can take it away again.
    const std::pair<std::function<void()>, std::string> script[] = {
        {[] {}, "+zone"},
        {[&] { collider.SetEnabled(false); }, "-zone"},
        {[&] { collider.SetEnabled(true); }, "+zone"},
        {[&] { zone.SetActive(false), zone.SetActive(true); }, "-zone+zone"},
        {[&] { zone.SetPosition({0, 1000, 0}); }, "-zone"},
        {[&] { zone.SetPosition({0, -1000, 0}); }, ""},
        {[&] { zone.SetPosition({}); }, "+zone"},
        {[&] { zone.SetLocalScale(0); }, "-zone"},
        {[&] { zone.SetLocalScale(1); }, "+zone"},
        {[&] { zone.Destroy(); }, "-zone"},
    };
    for (const auto& line : script) {
        line.first();
        Step(3);
        // Taking the entries keeps one row's contacts out of the next, and the pointer difference
        // gives the row's index in a failure message.
        EXPECT_EQ(Diary(enemy).Take(), line.second) << "line " << &line - script;
    }
}

TEST_F(PhysicsTest, WhicheverSideGoesTheOtherHearsItsExitAndIsNoLongerInside) {
    // Each way is tried on the zone and then on the enemy, so the one that remains is once the
    // body and once the volume.
    const std::pair<const char*, std::function<void(SceneObject&)>> ways[] = {
        {"switched off", [](SceneObject& gone) { gone.Require<Collider>().SetEnabled(false); }},
        {"deactivated", [](SceneObject& gone) { gone.SetActive(false); }},
        {"destroyed", [](SceneObject& gone) { gone.Destroy(); }},
        {"its collider destroyed", [](SceneObject& gone) { gone.Require<Collider>().DestroyComponent(); }},
        {"scaled to nothing", [](SceneObject& gone) { gone.SetLocalScale(0); }},
    };
    for (const auto& [way, go] : ways)
        for (const bool bodyGoes : {false, true}) {
            SceneObject &zone = Make("name='zone' tag='Whirlwind'", "<BoxCollider isTrigger='true'/>"),
                        &enemy = MakeEnemy();
            Step();
            EXPECT_EQ(enemy.Require<Collider>().CountInside("Whirlwind"), 1);
            EXPECT_EQ(zone.Require<Collider>().CountInside(""), 1);
            SceneObject &gone = bodyGoes ? enemy : zone, &staying = bodyGoes ? zone : enemy;
            go(gone);
            Step(3);
            // Nothing was taken since the pair was made, so the text holds the enter from the
            // first step as well as the exit.
            EXPECT_EQ(Diary(staying).Take(), bodyGoes ? "+enemy-enemy" : "+zone-zone") << way << bodyGoes;
            EXPECT_EQ(staying.Require<Collider>().CountInside(bodyGoes ? "" : "Whirlwind"), 0) << way << bodyGoes;
            // The destroyed one is gone by now.
            if (std::string_view(way) != "destroyed")
                gone.Destroy();
            // The next pass builds a new pair at the same place, so both old ones must be gone,
            // and the step lets the world settle that before they overlap anything.
            staying.Destroy();
            Step();
        }
}

// Checks the count at each step against the true distance, so an exit that comes a little late or
// early fails, not just one that is missing.
TEST_F(PhysicsTest, ABodyDeepInABallLeavesItAtTheStepItIsOutWhicheverMoves) {
    // The body's core stands upright from 0.12 to 0.28 above its place, 0.12 thick; the ball reaches 1 from its middle.
    const std::pair<const char*, std::function<void(SceneObject & ball, SceneObject & enemy)>> ways[] = {
        {"the body walks", [](SceneObject&, SceneObject& enemy) { enemy.Require<RigidBody>().SetVelocity({1, 0, 0}); }},
        {"the ball drifts",
         [](SceneObject& ball, SceneObject&) { ball.SetPosition(ball.Position() - Vec3(0.02f, 0, 0)); }},
        {"the ball shrinks", [](SceneObject& ball, SceneObject&) { ball.SetLocalScale(ball.LocalScale() * 0.985f); }},
    };
    for (const auto& [way, move] : ways) {
        SceneObject& ball = Make("name='ball'", "<SphereCollider isTrigger='true' radius='1'/>");
        // Half a unit off the ball's middle, the body is deep inside. Walking or drifting at 0.02
        // a step, the surfaces part after about 31 steps, at an offset of 1.114; shrinking takes
        // about 62, when the ball's scale falls below 0.394.
        SceneObject& enemy = MakeEnemy({0.5f, 0, 0});
        Step(5);
        ASSERT_EQ(Diary(enemy).Take(), "+ball") << way;
        for (int step = 0; step < 150; ++step) {
            move(ball, enemy);
            Step();
            const Vec3 offset = enemy.Position() - ball.Position();
            // Distance between the two surfaces, negative while they overlap. The upright core is
            // 0.08 long to either side of its middle at 0.2, so only height beyond that counts;
            // then the body's 0.12 and the ball's radius come off. The ball's scale serves as its
            // radius because that is 1 unscaled. At the start: hypot(0.5, 0.12) - 0.12 - 1 =
            // -0.606.
            const float gap =
                std::hypot(offset.x, std::max(std::abs(offset.y + 0.2f) - 0.08f, 0.0f)) - 0.12f - ball.LocalScale().x;
            // Within 0.01 of touching, either answer is accepted, which leaves room for rounding
            // in the engine's own distance.
            if (gap < -0.01f)
                EXPECT_EQ(enemy.Require<Collider>().CountInside(""), 1) << way << " at step " << step;
            else if (gap > 0.01f)
                EXPECT_EQ(enemy.Require<Collider>().CountInside(""), 0) << way << " at step " << step;
        }
        // One exit over all 150 steps: the body did not flicker out and in again at the edge.
        EXPECT_EQ(Diary(enemy).Take(), "-ball") << way;
        ball.Destroy();
        enemy.Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, AVolumeThatACrowdLeavesInAnyOrderKeepsItsCountsAndTellsTheRestInTurnAsItGoes) {
    // Wide enough for the whole crowd, which stands in 5 rows of 8, one unit apart, from x -4 to 3
    // and z -2 to 2. At that spacing the walkers do not touch each other.
    SceneObject& zone = Make("name='zone'", "<BoxCollider isTrigger='true' size='30 2 30'/>");
    std::vector<SceneObject*> walkers;
    std::string heard;
    for (int i = 0; i < 40; ++i) {
        SceneObject& walker = MakeEnemy({static_cast<float>(i % 8) - 4, 0, static_cast<float>(i / 8) - 2});
        walker.SetName(fmt::format("w{}", i));
        // All walkers write to one string, which records the order across them and not just what
        // each heard. It is never cleared, so the final comparison also shows that a walker that
        // is switched off does not hear an exit itself.
        Diary(walker).onExit = [&heard, &walker] { heard += walker.Name() + " "; };
        walkers.push_back(&walker);
    }
    Step();
    // From the front, from the middle and from the back, over three steps.
    std::set<int> gone;
    // Each group leaves within a step of its own, so the zone's count runs 32, 25, 15, 12.
    for (const auto& leaving : {std::vector{0, 1, 2, 3, 4, 5, 6, 7}, std::vector{20, 11, 35, 13, 17, 29, 23},
                                std::vector{39, 38, 15, 31, 9, 25, 27, 33, 19, 37}, std::vector{36, 10, 21}}) {
        for (const int i : leaving) {
            walkers[i]->SetActive(false);
            gone.insert(i);
        }
        Step();
        EXPECT_EQ(zone.Require<Collider>().CountInside(""), 40 - static_cast<int>(gone.size()));
    }
    // Renaming the tag on the zone must show in the counts of the walkers still inside, without a
    // step.
    zone.SetTag("Calm");
    int tagged = 0;
    for (int i = 0; i < 40; ++i)
        if (!gone.contains(i)) {
            EXPECT_EQ(walkers[i]->Require<Collider>().CountInside("Calm"), 1) << i;
            if (i % 2 == 0) {
                walkers[i]->SetTag("Enemy");
                ++tagged;
            }
        }
    EXPECT_EQ(zone.Require<Collider>().CountInside("Enemy"), tagged);
    // The last to have heard of the volume's enter hears first of its going.
    std::string expected;
    // Walkers heard the enter in the order they were made, so the expected text runs backwards
    // from w34 to w8.
    for (int i = 39; i >= 0; --i)
        if (!gone.contains(i))
            expected += fmt::format("w{} ", i);
    zone.SetActive(false);
    Step();
    EXPECT_EQ(heard, expected);
    for (SceneObject* walker : walkers)
        EXPECT_EQ(walker->Require<Collider>().CountInside(""), 0);
}

// A count compares tags at the moment it is asked, so a change of tag moves an object from one
// count to another while the overlap itself stays as it is.
TEST_F(PhysicsTest, ACountGoesByTheTagsAsTheyAreNowOnEitherSide) {
    SceneObject &zone = Make("name='zone' tag='Whirlwind'", "<BoxCollider isTrigger='true'/>"), &enemy = MakeEnemy();
    const Collider &walker = enemy.Require<Collider>(), &volume = zone.Require<Collider>();
    Step();
    EXPECT_EQ(walker.CountInside("Whirlwind"), 1);
    // At once, with no step between.
    zone.SetTag("Calm");
    EXPECT_EQ(walker.CountInside("Whirlwind"), 0);
    // The tag can be given by its id as well as by name.
    EXPECT_EQ(walker.CountInside(TagIdOf("Calm")), 1);
    enemy.SetTag("Enemy");
    EXPECT_EQ(volume.CountInside("Enemy"), 1);
    EXPECT_EQ(volume.CountInside(""), 0);
    // Changed while switched off, and so while nobody counts it.
    zone.SetActive(false);
    zone.SetTag("Whirlwind");
    zone.SetActive(true);
    Step();
    EXPECT_EQ(walker.CountInside("Whirlwind"), 1);
    EXPECT_EQ(walker.CountInside("Calm"), 0);
}

TEST_F(PhysicsTest, AKeptCountFollowsThoseOfItsTagAsTheyComeAndGo) {
    const Collider& volume = MakeZone().Require<Collider>();
    // At 0.3 to either side, both are inside the zone and 0.6 apart, too far to touch.
    SceneObject &first = MakeEnemy({-0.3f, 0, 0}), &other = MakeEnemy({0.3f, 0, 0});
    first.SetTag("Enemy");
    other.SetTag("Other");
    Step();
    EXPECT_EQ(volume.CountInside("Enemy"), 1);
    // At speed 3 the body covers 0.06 a step and ends at x = -2.1, well outside.
    first.Require<RigidBody>().SetVelocity({-3, 0, 0});
    Step(30);
    EXPECT_EQ(volume.CountInside("Enemy"), 0);
    MakeEnemy().SetTag("Enemy");
    Step();
    EXPECT_EQ(volume.CountInside("Enemy"), 1);
    // One of another tag leaves, and the count for the first tag must not drop with it.
    other.Require<RigidBody>().SetVelocity({3, 0, 0});
    Step(30);
    EXPECT_EQ(volume.CountInside("Enemy"), 1);
    EXPECT_EQ(volume.CountInside("Other"), 0);
}

TEST_F(PhysicsTest, AVolumeNeverHearsTheExitOfABodyWhoseEnterItMissed) {
    SceneObject &zone = MakeZone(), &enemy = MakeEnemy();
    // The one who enters hears first, and may be gone before the volume is told.
    Diary(enemy).onEnter = [&] { enemy.SetActive(false); };
    // The enemy hears the enter, and its hook switches it off within the same step. The zone was
    // not told of the enter yet, so it hears neither that nor an exit, and the enemy stays out of
    // its count.
    Step(3);
    EXPECT_EQ(Diary(enemy).entries, "+zone");
    EXPECT_EQ(Diary(zone).entries, "");
    EXPECT_EQ(zone.Require<Collider>().CountInside(""), 0);
}

// The saw jumps 0.55 a step while the body is 0.24 wide, so tests at the places where it stops
// would often miss. The path between two places has to be swept.
TEST_F(PhysicsTest, AFastThinVolumeNeverMissesASmallBodyNorHitsOneBesideIt) {
    // The bystander's near side is at z = 0.33 and the wider saw reaches 0.3, so a sweep that is
    // too generous by more than 0.03 would hit it.
    SceneObject &enemy = MakeEnemy(), &bystander = MakeEnemy({0, 0, 0.45f});
    for (const char* shape : {"<BoxCollider isTrigger='true' size='0.02 1 0.6'/>",
                              "<RigidBody isKinematic='true'/><SphereCollider isTrigger='true' radius='0.1'/>"}) {
        SceneObject& saw = Make("name='saw' position='-2 0 0'", shape);
        // Each phase starts 0.05 further on, and eleven of them cover a full stride of 0.55, so
        // the body is met at all offsets within a jump.
        for (int phase = 0; phase < 11; ++phase) {
            // Alternating the direction lets a pass start near where the last one ended: the first
            // stops at 1.85 and the second starts at 1.95. Always starting from the left would
            // sweep the saw back across the body and add contacts.
            const float way = phase % 2 ? -1 : 1;
            for (float x = -2 + phase * 0.05f; x < 2; x += 0.55f) {
                saw.SetPosition({x * way, 0.2f, 0});
                Step();
            }
            EXPECT_EQ(Diary(enemy).Take(), "+saw-saw") << shape << phase;
        }
        // The next shape uses the same name, and this one must not add to what is heard.
        saw.SetActive(false);
    }
    EXPECT_EQ(Diary(bystander).entries, "");
}

TEST_F(PhysicsTest, ATurningBladeSweepsItsArc) {
    // The body stands at 15 degrees, midway between the blade's places at 0 and 30. In both the
    // blade is 1.8 * sin(15) = 0.47 from the body's axis, so none of its resting places touches
    // the body and only the arc between them does.
    SceneObject& enemy = MakeEnemy(Euler({0, 15, 0}) * Vec3(0, 0, 1.8f));
    SceneObject& blade = Make("name='blade'", "<BoxCollider isTrigger='true' size='0.02 1 2' center='0 0 1'/>");
    for (int step = 0; step < 12; ++step) {
        Step();
        blade.Rotate({0, 30, 0});
    }
    EXPECT_EQ(Diary(enemy).entries, "+blade-blade");
}

// Switching a body off and on stands for its return to a pool and its reuse. The zones overlap at
// the origin, so an enter for the second is still due when the hook for the first restarts the
// body.
TEST_F(PhysicsTest, APooledBodyHearsNothingOfItsEarlierLife) {
    MakeZone("first"), MakeZone("second");
    SceneObject& enemy = MakeEnemy();
    // Stands on the straight line from the old place to the new one. It would be heard if the jump
    // were swept as a movement.
    Make("name='between' position='0 0 1'", "<SphereCollider isTrigger='true' radius='0.2'/>");
    enemy.Require<RigidBody>().SetVelocity({1, 0, 0});
    Diary(enemy).onEnter = [&] {
        enemy.SetActive(false);
        enemy.SetActive(true);
        enemy.SetPosition({0, 0, 1.8f});
    };
    Step(3);
    EXPECT_EQ(Diary(enemy).entries, "+first");
    // Exact equality also shows that the speed given before the restart is gone, since it would
    // have carried the body along x.
    EXPECT_EQ(enemy.Position(), Vec3(0, 0, 1.8f));
}

// The zone and the ground overlap but neither has a body, so they do not hear each other. The egg
// falls through the marker, whose layer keeps them apart.
TEST_F(PhysicsTest, TriggersMeetOnlyWhereThereIsABodyAndTheLayersAllow) {
    SceneObject& ground = Make("name='ground'", "<BoxCollider isTrigger='true' size='9 0.02 9'/>");
    MakeZone();
    Make("name='floor' position='0 -1 0'", "<PlaneCollider/>");
    Make("name='marker' layer='Marker' position='3 1 0'", "<BoxCollider isTrigger='true'/>");
    // The shell is 200 tall and carries its own name. It crosses the ground from the first step
    // until the last, so the ground hears its enter and no exit. The egg's own diary does not
    // repeat what its shell meets. The floor is solid, but the egg is a trigger and so hears an
    // enter, not a collision.
    SceneObject& egg =
        Make("name='egg' position='3 9 0'", R"(<RigidBody/><SphereCollider isTrigger="true" radius="0.1"/>
        <BoxCollider name="shell" isTrigger="true" position="0 50 0" size="1 200 1"/>)");
    egg.Require<RigidBody>().AddImpulse({0, -3, 0});
    Step(100);
    EXPECT_EQ(Diary(egg).entries, "+ground-ground+floor");
    EXPECT_EQ(Diary(ground).entries, "+shell+egg-egg");
}

TEST_F(PhysicsTest, ABodyAtScaleZeroDoesNoHarm) {
    Make("name='floor'", "<PlaneCollider/>");
    // Two bodies at the very same place, both shrunk to nothing, which leaves neither size nor
    // direction to push them apart by.
    SceneObject &zone = MakeZone(), &enemy = MakeEnemy(), &twin = MakeEnemy();
    for (SceneObject* object : {&enemy, &twin}) {
        object->SetLocalScale(0);
        object->Require<RigidBody>().useGravity = true;
    }
    Step(20);
    EXPECT_EQ(Diary(zone).Take(), "");
    EXPECT_LT(glm::length(enemy.Position()), 0.05f);

    // Grows from a tenth to full size over ten steps. The twin stays at zero, so the zone hears of
    // the enemy alone, and the enemy must come to rest with its feet on the floor instead of being
    // thrown off it.
    for (int step = 1; step <= 10; ++step) {
        enemy.SetLocalScale(step / 10.0f);
        Step();
    }
    Step(50);
    EXPECT_EQ(Diary(zone).Take(), "+enemy");
    EXPECT_NEAR(enemy.Position().y, 0, 0.02f);
}

TEST_F(PhysicsTest, AForceActsForOneStepAndALandingIsOneCollision) {
    SceneObject& floor = Make("name='floor' position='0 -0.5 0'", "<BoxCollider size='90 1 90'/>");
    SceneObject& ball = Make("name='ball' position='0 2 0'", "<RigidBody mass='2'/><SphereCollider radius='0.2'/>");
    RigidBody& body = ball.Require<RigidBody>();
    // On a mass of 2, a force of 250 for one step gives 250 / 2 * 0.02 = 2.5. If it acted in all
    // ten steps, the speed would be 25. Gravity does act in all ten, hence its 0.2 s.
    body.AddForce({250, 0, 0});
    Step(10);
    EXPECT_LT(glm::distance(body.Velocity(), Vec3(2.5f, Physics::Gravity().y * 0.2f, 0)), 1e-3f);

    Step(100);
    EXPECT_EQ(Diary(ball).entries, "!floor");
    EXPECT_EQ(Diary(floor).entries, "!ball");
    // At 2.5 sideways, a landing at x = 1.5 means a fall of 0.6 s. The point is where the ball
    // first touched, not where it has rolled since.
    EXPECT_LT(glm::distance(Diary(ball).point, Vec3(1.5f, 0, 0)), 0.15f);
    // Each side gets the normal that points towards itself: up for the ball, down for the floor.
    EXPECT_LT(glm::distance(Diary(ball).normal, Axis::Up) + glm::distance(Diary(floor).normal, -Axis::Up), 0.05f);
    EXPECT_NEAR(ball.Position().y, 0.2f, 0.02f);
    EXPECT_LT(body.AngularVelocity().z, -1) << "it rolls";
}

// Sliding freely at speed 2 for 30 steps covers 1.2, so more than 1.1 means no friction, and less
// than 0.7 means it was braked.
TEST_F(PhysicsTest, AFrictionChangedInPlayHoldsFromTheNextStep) {
    Make("name='floor' position='0 -0.5 0'", "<BoxCollider size='90 1 90'/>");
    SceneObject& block = Make("name='block' position='0 0.25 0'",
                              "<RigidBody freezeRotation='xyz'/><BoxCollider size='0.5 0.5 0.5' friction='0'/>");
    Step(20);
    // Back to Bullet's own starting value, and away from it, in turn.
    for (const auto [friction, slides] : {std::pair(0.0f, true), {1.0f, false}, {0.5f, false}, {0.0f, true}}) {
        SCOPED_TRACE(friction);
        block.Require<BoxCollider>().friction = friction;
        block.Require<RigidBody>().SetVelocity({2, 0, 0});
        // Measured anew for each row, because the block goes on from where the last row left it.
        const float from = block.Position().x;
        Step(30);
        if (slides)
            EXPECT_GT(block.Position().x - from, 1.1f);
        else
            EXPECT_LT(block.Position().x - from, 0.7f);
    }
}

TEST_F(PhysicsTest, BallsThatGrowOrShrinkOnTheFloorRestOnItAndTheOthersStayPut) {
    // The new radius is 0.5 less the old one, so the first round shrinks balls from 0.4 to 0.1 and
    // the second grows them from 0.1 to 0.4. Placed one unit apart, they do not touch even at the
    // larger size.
    for (const float from : {0.4f, 0.1f}) {
        // Every other one changes its size: it comes to rest at its new size, never flung off by where it touched
        // the floor before, and the others stay where they were.
        SceneObject& floor = Make("name='floor' position='0 -0.5 0'", "<BoxCollider size='90 1 90'/>");
        std::vector<SphereCollider*> balls;
        for (int i = 0; i < 40; ++i) {
            SceneObject& ball =
                Make(fmt::format("position='{} {} {}'", i % 8 - 4, from, i / 8 - 2),
                     fmt::format("<RigidBody freezeRotation='xyz'/><SphereCollider radius='{}'/>", from));
            balls.push_back(&ball.Require<SphereCollider>());
        }
        Step(60);
        for (size_t i = 0; i < balls.size(); i += 2)
            balls[i]->SetRadius(0.5f - from);
        // Looked at in each step, so a ball that jumps and comes back down is caught too. The
        // limit of 0.45 lies just above the larger radius.
        for (int step = 0; step < 60; ++step) {
            Step();
            for (size_t i = 0; i < balls.size(); ++i)
                EXPECT_LT(balls[i]->Object().Position().y, 0.45f) << from << " " << i << " at " << step;
        }
        for (size_t i = 0; i < balls.size(); ++i)
            EXPECT_NEAR(balls[i]->Object().Position().y, i % 2 ? from : 0.5f - from, 0.02f) << from << " " << i;
        floor.Destroy();
        for (SphereCollider* ball : balls)
            ball->Object().Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, AMassChangedInFlightWeighsInTheNextStep) {
    // Struck head-on, a ball at rest takes its share of the speed by the striker's mass as it is at the time.
    const std::pair<float, float> cases[] = {{50, 4.5f}, {0.02f, 0.2f}};
    for (const auto& [mass, struckSpeed] : cases) {
        SceneObject& struck = Make("name='struck'", "<RigidBody useGravity='false'/><SphereCollider radius='0.2'/>");
        SceneObject& striker =
            Make("position='-1 0 0'", "<RigidBody useGravity='false'/><SphereCollider radius='0.2'/>");
        RigidBody& body = striker.Require<RigidBody>();
        body.SetVelocity({5, 0, 0});
        // The striker moves 0.1 a step and touches after 0.6, so the mass changes with the body
        // already moving but well before the hit.
        Step();
        body.mass = mass;
        Step(20);
        const float speed = struck.Require<RigidBody>().Velocity().x;
        EXPECT_TRUE(mass > 1 ? speed > struckSpeed : speed < struckSpeed) << mass << " gave " << speed;
        struck.Destroy();
        striker.Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, AKinematicBodyStandsPushesAndCanBeLetGo) {
    SceneObject& enemy = MakeEnemy();
    SceneObject& pusher = Make("position='-1 0 0'", "<RigidBody isKinematic='true'/><BoxCollider/>");
    RigidBody& body = pusher.Require<RigidBody>();
    for (int step = 0; step < 50; ++step) {
        // Fifty moves of 0.02 bring the box from -1 to 0. Its front face is then at 0.5 and pushes
        // the enemy's axis to about 0.62.
        body.MovePosition(body.Position() + Vec3(0.02f, 0, 0));
        Step();
    }
    EXPECT_LT(glm::length(pusher.Position()), 1e-4f);
    EXPECT_GT(enemy.Position().x, 0.6f);

    // Nothing lies below, so once it is no longer kinematic it has to fall under its own gravity.
    body.isKinematic = false;
    Step(20);
    EXPECT_LT(pusher.Position().y, -0.5f);
}

TEST_F(PhysicsTest, WalkersPushEachOtherApartByTheirWeightWhereTheirHeightsMeet) {
    // Built without a diary, so these walkers do not listen for contacts.
    const auto walker = [&](Vec3 place, float mass = 1) -> SceneObject& {
        SceneObject& object = Instantiate(AddTemplate(fmt::format(
            R"(<Object layer='Enemy'><RigidBody useGravity='false' freezePosition='y' freezeRotation='xyz' mass='{}'/>
               <CapsuleCollider radius='0.12' height='0.4' center='0 0.2 0'/></Object>)",
            mass)));
        object.SetPosition(place);
        return object;
    };
    std::vector<SceneObject*> pile;
    for (int i = 0; i < 30; ++i)
        pile.push_back(&walker({Random::Range(-0.15f, 0.15f), 0, Random::Range(-0.15f, 0.15f)}));
    // They overlap by 0.24 - 0.2 = 0.04. Shared by weight, the light one gives way by 0.03 and the
    // one of three times its mass by 0.01.
    SceneObject &light = walker({3, 0, 0}), &heavy = walker({3.2f, 0, 0}, 3);
    // The upper one starts 0.45 up and the lower one ends at 0.4, so they must not move at all,
    // although they are just 0.05 apart seen from above.
    SceneObject &low = walker({-3, 0, 0}), &high = walker({-3, 0.45f, 0.05f});
    Step(100);

    float nearest = 1;
    for (size_t i = 0; i < pile.size(); ++i) {
        EXPECT_EQ(pile[i]->Position().y, 0);
        for (size_t j = i + 1; j < pile.size(); ++j)
            nearest = std::min(nearest, glm::distance(pile[i]->Position(), pile[j]->Position()));
    }
    // Touching walkers stand two radii apart, 0.24; the bound allows 0.01 of overlap to remain in
    // the pile.
    EXPECT_GT(nearest, 0.23f);
    EXPECT_NEAR(heavy.Position().x - light.Position().x, 0.24f, 0.005f);
    EXPECT_NEAR(3 - light.Position().x, 3 * (heavy.Position().x - 3.2f), 0.002f);
    EXPECT_EQ(low.Position(), Vec3(-3, 0, 0));
    EXPECT_EQ(high.Position(), Vec3(-3, 0.45f, 0.05f));
}

TEST_F(PhysicsTest, AWalkerThatHearsContactsMeetsTheCrowdAsBodiesDo) {
    SceneObject& crowd = Instantiate(AddTemplate(R"(<Object name='crowd' layer='Enemy'>
        <RigidBody useGravity='false' freezePosition='y' freezeRotation='xyz'/>
        <CapsuleCollider radius='0.12' height='0.4' center='0 0.2 0'/></Object>)"));
    SceneObject& listener = MakeEnemy({-1, 0, 0});
    listener.Require<RigidBody>().freezePosition = "y";
    // Off and on again, so that it comes back into the world with its height already frozen, as
    // the other walker has it from its template.
    listener.SetActive(false);
    listener.SetActive(true);
    for (int step = 0; step < 50; ++step) {
        // Set in each step because the push takes speed away. Contact lasts through many steps,
        // yet it must be told as a single collision.
        listener.Require<RigidBody>().SetVelocity({1, 0, 0});
        Step();
    }
    EXPECT_EQ(Diary(listener).Take(), "!crowd");
    EXPECT_GT(crowd.Position().x, 0.2f);
    EXPECT_GT(crowd.Position().x - listener.Position().x, 0.23f);
}

TEST_F(PhysicsTest, WalkersSlideAlongStillWallsAndAWallThatListensHearsThem) {
    // Upright across z at z = 0.3, as a lane's kerb stands.
    const auto wallMesh = std::make_shared<TriangleMesh>(
        TriangleMesh{{{-3, -1, 0.3f}, {3, -1, 0.3f}, {3, 1, 0.3f}, {-3, 1, 0.3f}}, {0, 1, 2, 0, 2, 3}});
    // The same walk against a wall with a diary and one without, since whether the wall listens
    // must not change how the walker is stopped.
    for (const bool listens : {false, true}) {
        SCOPED_TRACE(listens ? "listening" : "deaf");
        SceneObject& wall = listens ? Make("name='wall'", "<MeshCollider/>")
                                    : Instantiate(AddTemplate("<Object name='wall'><MeshCollider/></Object>"));
        wall.Require<MeshCollider>().SetMesh(wallMesh);
        SceneObject& walker = Instantiate(AddTemplate(R"(<Object name='walker' layer='Enemy'>
            <RigidBody useGravity='false' freezePosition='y' freezeRotation='xyz'/>
            <CapsuleCollider radius='0.12' height='0.4' center='0 0.2 0' friction='0'/></Object>)"));
        walker.SetPosition({0, 0, -0.5f});
        float deepest = -1;
        for (int step = 0; step < 60; ++step) {
            walker.Require<RigidBody>().SetVelocity({1, 0, 2});
            Step();
            deepest = std::max(deepest, walker.Position().z);
        }
        // Against it, and never more than a step's travel into it.
        EXPECT_NEAR(walker.Position().z, 0.2f, 0.021f);
        EXPECT_LT(deepest, 0.3f - 0.12f + 0.04f + 0.001f);
        // Without any loss, 60 steps along the wall cover 1.2.
        EXPECT_GT(walker.Position().x, 1);
        if (listens)
            EXPECT_EQ(Diary(wall).Take(), "!walker");
        wall.Destroy();
        walker.Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, ContinuousDetectionStopsAFastBallAtAThinBoard) {
    Make("name='board'", "<BoxCollider size='9 9 0.05'/>");
    SceneObject& ball =
        Make("position='0 0 -2.5'", "<RigidBody continuousDetection='true'/><SphereCollider radius='0.1'/>");
    // One unit a step from z = -2.5 puts the ball at -0.5 and then 0.5, so it touches the thin
    // board at neither place.
    ball.Require<RigidBody>().SetVelocity({0, 0, 50});
    Step(6);
    EXPECT_LT(ball.Position().z, 0);
    EXPECT_EQ(Diary(ball).entries, "!board");
}

TEST_F(PhysicsTest, AFastBodyNeverGetsThroughAWallWhereverItStands) {
    // A wall of two long triangles, upright across z; a ball at a unit a step crosses it within one step.
    const auto wall = std::make_shared<TriangleMesh>(
        TriangleMesh{{{-3, -1, 0}, {3, -1, 0}, {3, 2, 0}, {-3, 2, 0}}, {0, 1, 2, 0, 2, 3}});
    // The same wall near the origin, far from it and turned, since the outcome must not depend on
    // where in the world it stands.
    const struct {
        Vec3 place;
        float turn;
    } walls[] = {{{0, 0, 0.3f}, 0}, {{37.3f, 0, -23.45f}, 0}, {{-20.1f, 0, 41}, 30}, {{6.1f, 0, 8.2f}, 90}};
    for (const auto& [place, turn] : walls) {
        SceneObject& object = Make("name='wall'", "<MeshCollider/>");
        object.SetPosition(place);
        object.SetEulerAngles({0, turn, 0});
        object.Require<MeshCollider>().SetMesh(wall);
        const Vec3 across = object.Forward();
        SceneObject& ball = Make("name='ball'", "<RigidBody useGravity='false'/><SphereCollider radius='0.05'/>");
        // Starts 1.37 before the wall, so the ball would stand 0.37 before it and then 0.63 behind
        // it. The body does not ask for continuous detection.
        ball.SetPosition(place - across * 1.37f + object.Right() * 0.4f);
        ball.Require<RigidBody>().SetVelocity(across * 50.0f);
        Step(10);
        // The distance from the wall's plane along the direction of flight; negative is the side
        // the ball came from.
        EXPECT_LT(glm::dot(ball.Position() - place, across), 0) << place.x;
        object.Destroy();
        ball.Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, ABodyIsDrawnMovingEvenlyBetweenSteps) {
    SceneObject& enemy = MakeEnemy();
    enemy.Require<RigidBody>().SetVelocity({6, 0, 0});
    runtime.RunFor(0.1);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = enemy.RenderMatrix()[3].x;
        // This advances by a frame, not by a fixed step. At speed 6 a frame moves the picture by
        // 0.1, while a fixed step moves the body by 0.12, so even motion means the drawn place
        // lies between steps.
        runtime.Step();
        EXPECT_NEAR(enemy.RenderMatrix()[3].x - before, 0.1f, 1e-3f);
    }
}

// No step is run, so colliders just made, placed, turned and scaled must be found where they are
// now.
TEST_F(PhysicsTest, CastsFindTheNearestSurfaceWithoutWaitingForAStep) {
    Make("name='floor' layer='Ground'", "<PlaneCollider/>");
    Make("name='crate' layer='Ground' position='3 1 0' rotation='0 45 0' scale='2'", "<BoxCollider/>");
    Make("name='mist' layer='Ground' position='-3 1 0'", "<SphereCollider isTrigger='true'/>");
    auto& wall = Make("name='wall' layer='Ground' position='0 0 5'", "<MeshCollider/>").Require<MeshCollider>();
    wall.SetMesh(std::make_shared<TriangleMesh>(TriangleMesh{{{-2, 0, 0}, {2, 0, 0}, {0, 4, 0}}, {0, 1, 2}}));
    MakeEnemy();

    // Distances are in world units even for a direction of length 2. The crate's top is at 2, so a
    // ball of 0.1 dropped from 5 travels 2.9. A ray that starts within the crate passes it by and
    // finds the floor. The last two find nothing: one passes beside the triangle, which is 0.5
    // wide to each side at height 3, and one would need 11 of the 10 allowed.
    const struct {
        Ray ray;
        float radius;
        Triggers triggers;
        std::string name;
        float distance;
        Vec3 normal;
    } cases[] = {
        {{{0, 5, 0}, {0, -2, 0}}, 0, Triggers::Hit, "floor", 5, Axis::Up},
        {{{3, 5, 0}, -Axis::Up}, 0.1f, Triggers::Hit, "crate", 2.9f, Axis::Up},
        {{{0, 1, 0.5f}, Axis::Right}, 0, Triggers::Hit, "crate", 3.5f - std::sqrt(2.0f), Normalized({-1, 0, 1})},
        {{{3, 1, 0}, -Axis::Up}, 0, Triggers::Hit, "floor", 1, Axis::Up},
        {{{-3, 5, 0}, -Axis::Up}, 0, Triggers::Hit, "mist", 3.5f, Axis::Up},
        {{{-3, 5, 0}, -Axis::Up}, 0, Triggers::Ignore, "floor", 5, Axis::Up},
        {{{0, 1, 0}, Axis::Forward}, 0.5f, Triggers::Hit, "wall", 4.5f, -Axis::Forward},
        {{{1.9f, 3, 0}, Axis::Forward}, 0, Triggers::Hit, ""},
        {{{0, 11, 0}, -Axis::Up}, 0, Triggers::Hit, ""},
    };
    for (const auto& [ray, radius, triggers, name, distance, normal] : cases) {
        const auto hit = Physics::SphereCast(ray, radius, 10, LayerMask::Of("Ground"), triggers);
        ASSERT_EQ(hit ? hit->collider->Object().Name() : "", name);
        if (hit) {
            EXPECT_NEAR(hit->distance, distance, 1e-3f) << name;
            EXPECT_LT(glm::distance(hit->normal, normal), 1e-2f) << name;
        }
    }
}

TEST_F(PhysicsTest, QueriesForManyFillTheBufferAndNoMore) {
    // Made out of order, so results sorted by distance cannot come from the order of creation.
    for (const float z : {4.0f, 1.0f, 3.0f, 2.0f})
        MakeEnemy({0, 0, z});
    MakeEnemy({0, 0, 1.5f}).SetActive(false);
    MakeZone();
    const LayerMask enemies = LayerMask::Of("Enemy");

    std::array<RaycastHit, 2> hits;
    // The cast begins touching the enemy at z = 1, hence a distance of 0, and next meets the one
    // at 2 on its near side, 2 - 0.12 = 1.88. Four are in its way, but the buffer takes two.
    ASSERT_EQ(Physics::SphereCastAll({{0, 0.2f, 1}, Axis::Forward}, 0.25f, Physics::Unlimited, enemies, hits).size(),
              2u);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].point.z, 1.88f, 1e-3f);

    std::array<Collider*, 2> few;
    std::vector<Collider*> all;
    EXPECT_EQ(Physics::OverlapSphere({0, 0.2f, 0}, 2.9f, enemies, few).size(), 2u);
    // The third enemy's near side is at 3 - 0.12 = 2.88, so a radius of 2.9 catches it and 2.87
    // does not.
    EXPECT_EQ(Physics::OverlapSphereAll({0, 0.2f, 0}, 2.9f, enemies, all).size(), 3u);
    EXPECT_EQ(Physics::OverlapSphereAll({0, 0.2f, 0}, 2.87f, enemies, all).size(), 2u);
}

// No step is run between a change of layer and the query that must see it.
TEST_F(PhysicsTest, QueriesGoByTheLayerThatAnObjectIsOnNow) {
    SceneObject& enemy = MakeEnemy();
    const auto found = [](std::string_view layer) {
        std::vector<Collider*> caught;
        return Physics::OverlapSphereAll({0, 0.2f, 0}, 1, LayerMask::Of(layer), caught).size();
    };
    EXPECT_EQ(found("Enemy"), 1u);
    enemy.SetLayer(LayerMask::Of("Ground"));
    EXPECT_EQ(found("Enemy"), 0u);
    EXPECT_EQ(found("Ground"), 1u);
    // Off, moved to another layer and on again: it comes back on the layer it is on.
    enemy.SetActive(false);
    enemy.SetLayer(LayerMask::Of("Enemy"));
    enemy.SetActive(true);
    EXPECT_EQ(found("Enemy"), 1u);
    EXPECT_EQ(found("Ground"), 0u);
}

TEST_F(PhysicsTest, BodiesThatLeaveInAnyOrderLetTheOthersAndTheirCollidersMoveOn) {
    std::vector<SceneObject*> walkers;
    for (int i = 0; i < 6; ++i) {
        walkers.push_back(&MakeEnemy({static_cast<float>(i), 0, 0}));
        walkers.back()->Require<RigidBody>().SetVelocity(Axis::Forward);
    }
    Step();
    // Two leave within one step, and one comes back at once, its collider with it.
    walkers[4]->SetActive(false);
    // The object stays active and only its body is switched off, unlike the one above, which goes
    // as a whole.
    walkers[2]->Require<RigidBody>().SetEnabled(false);
    RigidBody& back = walkers[1]->Require<RigidBody>();
    back.SetEnabled(false);
    back.SetEnabled(true);
    // Given its speed again, since it is meant to move on with the others after its return.
    back.SetVelocity(Axis::Forward);
    Step(10);
    // By now the others stand elsewhere in the world's list.
    walkers[5]->Require<RigidBody>().SetEnabled(false);
    Step(10);

    // Steps each walker moved: 1 before the first two left, 10 until the next left and 10 more.
    // The fifth and third stopped after 1, the last after 11, and the one that came back at once
    // missed none.
    const int steps[] = {21, 21, 1, 21, 1, 11};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(walkers[i]->Position().z, steps[i] * Time::FixedStep, 1e-3f) << i;
    std::vector<Collider*> caught;
    // A small sphere where the returned walker should be: its collider must have moved along with
    // its body.
    EXPECT_EQ(Physics::OverlapSphereAll({1, 0.2f, 21 * Time::FixedStep}, 0.05f, LayerMask::Of("Enemy"), caught).size(),
              1u);
}

} // namespace
} // namespace Velkor
