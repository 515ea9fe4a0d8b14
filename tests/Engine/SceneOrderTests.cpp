/*
 * Checks in what order hooks, services and destruction come, and that nothing runs or stays after
 * a scene, a pooled life or a runtime ends. Test components and services write words into a shared
 * Script, which the SceneOrder fixture binds into its project; a test opens a scene with Open,
 * steps the runtime and compares the words. Later tests leave Script aside and compare object
 * transforms, some bit for bit, and the last one checks the game time that physics steps and
 * frames read.
 */
#include "Engine/Physics/Physics.h"
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

/// What the test hands to its scenes.
struct Script {
    std::string trace;
    Event<> bell;
    Callback<> stored;

    std::string Take() { return std::exchange(trace, {}); }
};

struct TestProbe : Component {
    bool comesToFront = false;
    FIELDS(comesToFront)

    void HandleInjected() override { Note("injected"); }
    void HandleCreated() override {
        Note("created");
        // Moves itself while its siblings are still being created, which would make a walk by
        // index pass over the next one.
        if (comesToFront)
            Object().SetAsLastSibling();
    }
    void HandleEnabled() override { Note("enabled"); }
    void HandleStarted() override { Note("started"); }
    void Tick() override { Note("tick"); }
    void HandleDisabled() override { Note("disabled"); }
    void HandleDestroyed() override { Note("destroyed"); }
    void Note(std::string_view what) { script->trace += fmt::format("{}.{} ", Object().Name(), what); }

    Injected<Script> script{this};
};
REGISTER_COMPONENT(TestProbe)

struct Director : Service {
    void Initialize() override { script.trace += "initialize "; }
    void Dispose() override { script.trace += "dispose "; }
    Script& script = Inject();
};

/// Has one of everything under way.
struct Busy : Service {
    void Initialize() override {
        // Forty characters are more than the common standard libraries store inside a string, so
        // each copy of the callback owns heap memory, and one that is leaked or called after its
        // end can be caught by a memory checker.
        const auto note = [this, text = std::string(40, '!')] { script.trace += text; };
        script.bell.Subscribe(*this, note);
        script.stored = {*this, note};
        // The timers and tweens from here on take a second, and level stays 0, so a test that
        // stops after half a second catches them all unfinished.
        After(*this, 1, note);
        Every(*this, 1, note);
        Tween::Scale(root, 2.0f, 1).OnComplete(*this, note);
        Sequence(*this).Then(Tween::Position(root, Vec3(1), 1)).Call(*this, note).Cycles(Tween::Endless);
        TakeFirst(*this, level, [](int value) { return value > 0; }, note);
        Await(script.bell.Next());
        Await(Until(*this, [this] { return level.Value() > 0; }));
        Await(WhenAny(Await(Delay(1)), signalBus.Next<int>()));
        Await(Tween::Value(*this, 0, 1, 1, [this](float value) { root->SetLocalScale(value); }));
    }

    Task Await(Task task) {
        // Lives in the coroutine's frame across the wait, so an abandoned task has to destroy it,
        // and a task that is wrongly resumed leaves question marks in the trace.
        const std::string kept(40, '?');
        co_await task;
        script.trace += kept;
    }

    Script& script = Inject();
    SignalBus& signalBus = Inject();
    Ref<SceneObject> root = Inject();
    Reactive<int> level;
};

/// Ties one of each kind to every life that it begins, and one subscription to itself as it is made.
struct Lively : Component {
    // Runs once, however often the item is reused, so this reference and this subscription belong
    // to the item itself and last from life to life.
    void HandleCreated() override {
        self = *this;
        script->bell.Subscribe(*this, [this] { script->trace += "made "; });
    }
    // Runs at every spawn. Each thing begun here has to end with the despawn, or the next life
    // would hear it twice.
    void HandleEnabled() override {
        const auto note = [this] { script->trace += "life "; };
        script->bell.Subscribe(*this, note);
        script->stored = {*this, note};
        After(*this, 1, note);
        Tween::Scale(Object(), 2.0f, 1).OnComplete(*this, note);
        Wait();
    }
    Task Wait() {
        co_await Delay(1);
        script->trace += "life ";
    }

    Ref<Lively> self;
    Injected<Script> script{this};
};
REGISTER_COMPONENT(Lively)

struct SceneOrder : EngineTest {
    SceneOrder() {
        scenes.OpenProject(AddTemplate("<Object/>"), {}, [&](Container& container) {
            container.BindInstance(script);
            container.DeclareSignals<int>();
        });
    }
    // Ends the scene while script still exists, because probes and services write to it as they
    // are destroyed. Members go only after this body has run.
    ~SceneOrder() override {
        scenes.Unload();
        runtime.Step();
    }

    // Wraps the children in a root object and steps once, which is enough to finish a good load;
    // starts and first ticks wait for the next step. The returned task lets a test see a load that
    // failed.
    Task Open(const std::string& children, Bindings bindings = {}) {
        const Task load = scenes.Load(AddTemplate("<Object>" + children + "</Object>"), std::move(bindings));
        runtime.Step();
        return load;
    }

    Scenes& scenes = Runtime::Get<Scenes>();
    Script script;
};

} // namespace

TEST_F(SceneOrder, HooksComeInTheirOrderAndInactiveObjectsWait) {
    scenes.OnLoaded.Subscribe(owner, [&] { script.trace += "loaded "; });
    Open(R"(<TestProbe name="a"/><TestProbe name="b" active="false"/>)", [](Container& c) { c.Bind<Director>(); });
    runtime.Step();
    // The inactive b is injected with the rest but not created. Services are initialized after the
    // active objects are enabled, and the start and first tick come in the second step.
    EXPECT_EQ(script.Take(), "a.injected b.injected a.created a.enabled initialize loaded a.started a.tick ");

    const Ref<SceneObject> a = scenes.SceneRoot()->Find("a"), b = scenes.SceneRoot()->Find("b");
    // Activating works at once, while Destroy waits for the end of the frame: a still ticks once
    // more before it is disabled and destroyed.
    b->SetActive(true);
    a->Destroy();
    EXPECT_EQ(script.Take(), "b.created b.enabled ");
    runtime.Step();
    EXPECT_EQ(script.Take(), "b.started a.tick b.tick a.disabled a.destroyed ");
    EXPECT_FALSE(a);

    // Switching off and on again repeats only those two hooks, not created or started. At the end
    // the scene ticks once more, and its services are disposed before its objects go.
    b->SetActive(false);
    b->SetActive(true);
    scenes.Unload();
    runtime.Step();
    EXPECT_EQ(script.Take(), "b.disabled b.enabled b.tick dispose b.disabled b.destroyed ");
}

TEST_F(SceneOrder, AnObjectThatComesToTheFrontMakesNoSiblingMissItsHooks) {
    Open(R"(<TestProbe name="a" comesToFront="true"/><TestProbe name="b"/>)");
    EXPECT_EQ(script.Take(), "a.injected b.injected a.created b.created b.enabled a.enabled ");
}

TEST_F(SceneOrder, NothingOfASceneRunsOrStaysAfterItsEnd) {
    const auto census = [] { return std::array{Census::objects, Census::tasks, Census::subscriptions}; };
    const auto visit = [&] {
        Open("", [](Container& container) { container.Bind<Busy>(); });
        runtime.RunFor(0.5);
        scenes.Unload();
        runtime.Step();
    };
    // The first visit makes the systems, which stay.
    visit();
    const auto before = census();
    visit();

    EXPECT_EQ(census(), before);
    EXPECT_EQ(Tween::LiveCount(), 0);
    // Sets off whatever could still be tied to Busy: the event, the stored callback and, with two
    // seconds of time, the timers. The trace was never emptied, so it covers both visits too.
    script.bell.Raise();
    script.stored();
    runtime.RunFor(2);
    EXPECT_EQ(script.trace, "");
}

TEST_F(SceneOrder, ARuntimeCanEndInTheMiddleOfEverything) {
    const int tasksBefore = Census::tasks;
    {
        // Creating a second runtime makes it the current one, so the Scenes fetched next are its
        // own. Busy is bound in the project here, so no scene is needed.
        Runtime other;
        Runtime::Get<Scenes>().OpenProject(AddTemplate("<Object/>"), {}, [&](Container& container) {
            container.BindInstance(script);
            container.DeclareSignals<int>();
            container.Bind<Busy>();
        });
        other.RunFor(0.5);
    }
    // The fixture's runtime has to be current again before the fixture takes itself down.
    runtime.MakeCurrent();
    script.bell.Raise();
    EXPECT_EQ(script.trace, "");
    EXPECT_EQ(Census::tasks, tasksBefore);
}

TEST_F(SceneOrder, AMalformedSceneLeavesTheOldOneOpen) {
    Open("");
    const Ref<SceneObject> old = scenes.SceneRoot();
    const Task load = Open("<Unheard/>");
    EXPECT_TRUE(old);
    // A failed load is neither running nor completed.
    EXPECT_FALSE(load.IsRunning() || load.IsCompleted());
    EXPECT_NE(TakeLog().find("Unheard"), std::string::npos);
}

TEST_F(SceneOrder, APoolReusesItemsEachWithItsOwnContainer) {
    const PoolSettings settings{AddTemplate(R"(<TestProbe name="p"/>)"), 1, "Probes",
                                [](Container& item) { item.Bind<Director>(); }};
    Open("", [&](Container& container) { container.Bind<Pool<TestProbe>>().With(settings); });
    auto& pool = scenes.SceneRoot()->GetContainer().Resolve<Pool<TestProbe>>();
    // One item is made in advance. It is injected and its own services are initialized, but it is
    // not created or enabled until it is spawned.
    EXPECT_EQ(script.Take(), "p.injected initialize ");

    TestProbe& first = pool.Spawn();
    TestProbe& second = pool.Spawn();
    EXPECT_NE(&first.Object().GetContainer().Resolve<Director>(), &second.Object().GetContainer().Resolve<Director>());
    pool.Despawn(second);
    // Giving an item back twice changes nothing, so the count below is 2 and not 3.
    pool.Despawn(second);
    pool.Despawn(first);
    EXPECT_EQ(pool.IdleCount(), 2);

    // Idle items go out in the order they came back, so second would be next; destroyed while
    // idle, it is passed over.
    second.Object().Destroy();
    script.Take();
    EXPECT_EQ(&pool.Spawn(Vec3(1, 2, 3)), &first);
    EXPECT_EQ(first.Object().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(script.Take(), "p.enabled ");
}

TEST_F(SceneOrder, APoolKeepsNoMoreIdleItemsThanItsCap) {
    const PoolSettings settings{.itemTemplate = AddTemplate(R"(<TestProbe name="p"/>)"), .maxKept = 2};
    Open("", [&](Container& container) { container.Bind<Pool<TestProbe>>().With(settings); });
    auto& pool = scenes.SceneRoot()->GetContainer().Resolve<Pool<TestProbe>>();
    std::vector<TestProbe*> items;
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < 3; ++i) {
        items.push_back(&pool.Spawn());
        // An ordinary Ref lapses when its item is despawned, so only a lasting one can show
        // whether the object itself still exists.
        objects.push_back(Ref<SceneObject>::Lasting(items.back()->Object()));
    }
    for (TestProbe* item : items)
        pool.Despawn(*item);
    EXPECT_EQ(pool.IdleCount(), 2);
    runtime.Step();
    EXPECT_TRUE(objects[0] && objects[1]);
    EXPECT_FALSE(objects[2]) << "the one beyond the cap is gone";
    EXPECT_EQ(&pool.Spawn(), items[0]);
}

TEST_F(SceneOrder, APooledItemBeginsEachLifeAsANewOwner) {
    const PoolSettings settings{AddTemplate(R"(<Object name="p"><Lively/><Object name="child"/>
                                                <RigidBody/><SphereCollider radius="0.3"/></Object>)"),
                                1, "Lively", [](Container& item) { item.Bind<Director>(); }};
    Open("", [&](Container& container) { container.Bind<Pool<Lively>>().With(settings); });
    auto& pool = scenes.SceneRoot()->GetContainer().Resolve<Pool<Lively>>();
    Lively& item = pool.Spawn();
    const Ref<Lively> earlier = item;
    const Ref<SceneObject> child = item.Object().Find("child");
    const Ref<Director> service = item.Object().GetContainer().Resolve<Director>();
    item.Object().Require<SphereCollider>().SetRadius(1);
    item.Object().Require<RigidBody>().isKinematic = true;
    runtime.RunFor(0.5);
    script.Take();

    pool.Despawn(item);
    // The objects still exist, but references taken during this life end with it.
    EXPECT_FALSE(earlier || child || service);
    EXPECT_TRUE(item.self) << "what it took while being made lasts";
    // The tween was halfway, so a scale that changes after this would mean it is still running.
    const Vec3 scale = item.Object().LocalScale();
    script.bell.Raise();
    script.stored();
    runtime.RunFor(2);
    EXPECT_EQ(script.Take(), "made ");
    EXPECT_EQ(item.Object().LocalScale(), scale);

    EXPECT_EQ(&pool.Spawn(), &item);
    EXPECT_FALSE(earlier);
    // What code changed of its body and its shape is as authored again.
    EXPECT_EQ(item.Object().Require<SphereCollider>().radius, 0.3f);
    EXPECT_FALSE(item.Object().Require<RigidBody>().isKinematic);
    EXPECT_TRUE(Ref<Lively>(item) && Ref<SceneObject>(item.Object().Find("child")));
    script.bell.Raise();
    // One "life" and not two: the subscription from the earlier life is gone and the new one is
    // there.
    EXPECT_EQ(script.Take(), "made life ");
    runtime.RunFor(1.1);
    // One word each from the timer, the tween and the wait; the stored callback is not called.
    EXPECT_EQ(script.Take(), "life life life ");
}

TEST_F(SceneOrder, ReparentingKeepsTheWorldPlaceAndRefusesALoop) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child");
    parent.SetPositionAndRotation({1, 0, 0}, Euler({0, 90, 0}));
    parent.SetLocalScale(2);
    child.SetPosition({3, 0, 0});
    child.SetParent(&parent);
    // The world offset is (2, 0, 0). The parent's forward axis points along +x after its quarter
    // turn and is scaled by 2, so the offset becomes (0, 0, 1) inside it. Moving the parent to the
    // origin then puts the child at (2, 0, 0).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 1)), 1e-5f);
    parent.SetLocalPosition({});
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_ANY_THROW(parent.SetParent(&child));
}

TEST_F(SceneOrder, EveryDescendantFollowsAMoveWhicheverOfThemWereReadBetween) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child");
    SceneObject& grandchild = SceneObject::Create("grandchild");
    SceneObject& other = SceneObject::Create("other");
    child.SetParent(&root);
    grandchild.SetParent(&child);
    other.SetParent(&root);
    grandchild.SetLocalPosition({0, 1, 0});
    other.SetLocalPosition({0, 0, 1});

    // Each round reads some of them, moves the root, and then looks at one: it must see every move so far, whichever
    // of the others were read in between.
    const std::vector<std::vector<SceneObject*>> reads = {
        {&grandchild}, {}, {&other}, {&child}, {}, {}, {&grandchild, &other}, {&child}, {&grandchild}, {}, {&other}};
    const std::array<std::pair<SceneObject*, Vec3>, 3> looks{
        std::pair(&grandchild, Vec3(0, 1, 0)), std::pair(&other, Vec3(0, 0, 1)), std::pair(&child, Vec3())};
    for (size_t round = 0; round < reads.size(); ++round) {
        for (SceneObject* object : reads[round])
            object->Position();
        root.SetPosition({static_cast<float>(round + 1), 0, 0});
        // Since 7 % 3 is 1, the rounds look at the grandchild, the other and the child in turn.
        // Round 0 expects the grandchild at (1, 0, 0) + (0, 1, 0).
        const auto& [looked, offset] = looks[round * 7 % looks.size()];
        ASSERT_EQ(looked->Position(), Vec3(static_cast<float>(round + 1), 0, 0) + offset) << round;
    }
}

TEST_F(SceneOrder, APlaceReadAloneIsTheMatrixsOwnFloatAndFollowsEveryMove) {
    const auto chain = [](std::string name) {
        SceneObject& root = SceneObject::Create(std::move(name));
        SceneObject& child = SceneObject::Create("child", &root);
        SceneObject& grandchild = SceneObject::Create("grandchild", &child);
        child.SetLocalPosition({0.3f, -0.7f, 1.1f});
        child.SetLocalEulerAngles({10, 250, 33});
        child.SetLocalScale({1.5f, -0.5f, 2});
        grandchild.SetLocalPosition({0.45f, 0.2f, -0.9f});
        grandchild.SetLocalScale(0.25f);
        return std::array{&root, &child, &grandchild};
    };
    // Two like chains: one is read by its places alone, which leaves them stale, and now and then by a rotation; the
    // other by whole matrices. Every move of a root must reach the places, each the very float of its matrix.
    const auto placed = chain("placed"), whole = chain("whole");
    const auto same = [](Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (int round = 0; round < 16; ++round) {
        const float step = static_cast<float>(round);
        for (const auto& objects : {placed, whole}) {
            objects[0]->SetPositionAndRotation({step * 0.37f, round % 3 == 0 ? 0.0f : -1.3f, step * -0.11f},
                                               Euler({step * 31, step * 17, round % 4 == 0 ? 0.0f : 5}));
            if (round % 5 == 1)
                objects[1]->SetLocalRotation(objects[1]->LocalRotation() * Euler({0, 7, 0}));
        }
        if (round % 6 == 5)
            placed[1]->Rotation();
        // The child is checked in even rounds, the grandchild when the second bit of the round is
        // clear. In round 3 neither is, so both stay stale into the next move. Column 3 of the
        // matrix is its translation.
        for (size_t i = 1; i < placed.size(); ++i)
            if ((round >> (i - 1) & 1) == 0)
                ASSERT_TRUE(same(placed[i]->Position(), whole[i]->WorldMatrix()[3])) << round << " " << i;
    }
}

TEST_F(SceneOrder, APlacePutUnderPlainGroupsIsTheFloatThatUndoingEachGives) {
    const auto chain = [](std::string name) {
        SceneObject& top = SceneObject::Create(std::move(name));
        SceneObject& group = SceneObject::Create("group", &top);
        return std::pair(&group, &SceneObject::Create("child", &group));
    };
    // The groups of one chain are read whole, so that they are known to be plain; those of the other never are, and
    // each of their levels is undone in turn.
    const auto [readGroup, read] = chain("read");
    const auto [unreadGroup, unread] = chain("unread");
    // Values whose bits can show the route taken: adding 0 to -0 gives 0, and infinity times 0
    // gives NaN, so undoing a plain level by full arithmetic could leave its mark.
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const Vec3 points[] = {{1.5f, -2, 0}, {-0.0f, 3, -0.0f}, {0, -0.0f, -1}, {inf, 0, 1}, {-0.0f, nan, 2}};
    // Comparing bits tells 0 from -0 and lets a NaN equal itself, which == would not.
    const auto same = [](Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // Plain, then moved, turned and stretched, then plain again.
    const std::function<void(SceneObject&)> changes[] = {
        [](SceneObject&) {},
        [](SceneObject& group) { group.SetLocalPosition({0.5f, 0, -0.25f}); },
        [](SceneObject& group) { group.SetLocalEulerAngles({0, 90, 0}); },
        [](SceneObject& group) { group.SetLocalScale({2, 1, 0.5f}); },
        [](SceneObject& group) {
            group.SetLocalPosition({});
            group.SetLocalRotation({});
            group.SetLocalScale(1);
        },
    };
    for (const auto& change : changes) {
        change(*readGroup);
        change(*unreadGroup);
        // Only this chain has its group's matrix read, so the two have to reach the same floats by
        // different ways.
        readGroup->WorldMatrix();
        for (const Vec3& point : points) {
            read->SetPosition(point);
            unread->SetPosition(point);
            ASSERT_TRUE(same(read->LocalPosition(), unread->LocalPosition()))
                << &change - changes << " " << &point - points;
        }
    }
}

using Frames = EngineTest;

TEST_F(Frames, EachPhysicsStepReadsTheGameTimeAtItsOwnEnd) {
    const double start = Time::Now();
    std::vector<double> steps, frames;
    // Though called within a longer frame, it reads the end of its own step: 0.02 and 0.04 in the
    // first frame, not that frame's 0.05.
    runtime.OnPhase(Phase::FixedTick).Subscribe(owner, [&] { steps.push_back(Time::Now() - start); });
    runtime.OnPhase(Phase::Tick).Subscribe(owner, [&] { frames.push_back(Time::Now() - start); });
    // A slow frame holds two steps; the next one finishes a third and holds a fourth.
    runtime.Step(0.05);
    runtime.Step(0.03);
    ASSERT_EQ(steps.size(), 4u);
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i], 0.02 * static_cast<double>(i + 1), 1e-6) << i;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NEAR(frames[0], 0.05, 1e-9);
    EXPECT_NEAR(frames[1], 0.08, 1e-9);
}

} // namespace Velkor
