/*
 * Follows one scene from load to unload and checks that a runtime reports what outlives it. The
 * scene's installer binds a presenter and a greeter, the presenter gets the view, the shared Diary
 * and the signal bus by injection, and both view and presenter write what happens to them into the
 * Diary. The test reads that list at the end, so the order of its entries is the result.
 */
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

using Diary = std::vector<std::string>;

struct PingSignal {
    int count = 0;
};

enum class Mood { Calm, Cross };

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greeting() const = 0;
};

struct Greeter : Service, IGreeter {
    std::string Greeting() const override { return _word; }
    std::string _word = Inject();
};

// Wraps the greeter bound before it and turns its "hello" into "hello!". It holds only a
// reference, so the inner greeter has to outlive it.
struct LoudGreeter : IGreeter {
    explicit LoudGreeter(IGreeter& inner) : inner(inner) {}
    std::string Greeting() const override { return inner.Greeting() + "!"; }
    IGreeter& inner;
};

class DiaryView : public Component {
public:
    // Reached from XML by a dotted name such as settings.mood; title is filled by the child object
    // of that name.
    struct Settings {
        Ref<SceneObject> title;
        Mood mood = Mood::Calm;
        FIELDS(title, mood)
    };

    Settings settings;
    std::vector<Ref<SceneObject>> pages;
    Event<> OnClick;
    FIELDS(settings, pages)

private:
    void HandleCreated() override { _diary->push_back("created"); }
    void HandleStarted() override { _diary->push_back("started"); }
    void HandleDestroyed() override { _diary->push_back("destroyed"); }

    Injected<Diary> _diary{this};
};
REGISTER_COMPONENT(DiaryView)

class DiaryPresenter : public Service {
    void Initialize() override {
        // Nothing binds a Mood, so _absent is null and no question mark is added.
        _diary.push_back(_greeter.Greeting() + (_absent ? "?" : ""));
        _signalBus.Subscribe<PingSignal>(*this, &DiaryPresenter::HandlePing);
        Flow();
    }

    void HandlePing(const PingSignal& ping) { _diary.push_back(fmt::format("ping {}", ping.count)); }

    Task Flow() {
        // Nobody raises OnClick in the test, so the delay wins with index 1 and the diary says
        // "timed out".
        const int first = co_await WhenAny(_view->OnClick.Next(), Delay(0.5f));
        _diary.push_back(first == 0 ? "clicked" : "timed out");
        const PingSignal ping = co_await _signalBus.Next<PingSignal>();
        _diary.push_back(fmt::format("awaited {}", ping.count));
        // The scene ends during this wait, so the entry after it must never appear.
        co_await Delay(10);
        _diary.push_back("too late");
    }

    Diary& _diary = Inject();
    SignalBus& _signalBus = Inject();
    IGreeter& _greeter = Inject();
    Ref<DiaryView> _view = Inject();
    Mood* _absent = Inject();
};

struct DiaryInstaller : Installer {
    Ref<DiaryView> diaryView;
    FIELDS(diaryView)

    void InstallBindings(Container& container) override {
        container.Bind<DiaryPresenter>().With(diaryView);
        container.Bind<Greeter>().As<IGreeter>().With("hello");
        container.Decorate<IGreeter, LoudGreeter>();
    }
};
REGISTER_COMPONENT(DiaryInstaller)

using SceneLife = EngineTest;

TEST_F(SceneLife, ASceneIsWiredRunsAndEndsInTheMiddleOfItsWaits) {
    AddTemplate(R"(<Object><Param mood="Calm"/><DiaryView settings.mood="$mood"/>
                     <Object name="title"/><Object name="pages"><Slot/></Object></Object>)",
                "Test/Diary");
    // Children written inside an instance go into the template's Slot, so the three pages land
    // under the object named pages, numbered from 0.
    const Template scene = AddTemplate(R"(<Object><DiaryInstaller/>
        <Object template="Test/Diary" name="diaryView" mood="Cross" position="1 2">
          <Repeat count="3"><Object name="page$i"/></Repeat>
        </Object></Object>)");

    Diary diary;
    Scenes& scenes = Runtime::Get<Scenes>();
    Container& project = scenes.OpenProject(AddTemplate("<Object/>"), {scene.Path()}, [&](Container& container) {
        container.BindInstance(diary);
        container.DeclareSignals<PingSignal>();
    });
    // Counted with the project already open, since its objects stay after the scene is gone.
    const int objectsBefore = Census::objects;
    const int tasksBefore = Census::tasks;

    const Task load = scenes.Load(0);
    runtime.RunFor(1);
    ASSERT_TRUE(load.IsCompleted()) << TakeLog();
    const Ref<DiaryView> view = scenes.SceneRoot()->Require<DiaryView>();
    EXPECT_EQ(view->settings.mood, Mood::Cross);
    EXPECT_EQ(view->settings.title->Position(), Vec3(1, 2, 0));
    EXPECT_EQ(view->pages.at(2)->Name(), "page2");

    project.Resolve<SignalBus>().Fire(PingSignal{1});
    scenes.Unload();
    // Longer than the ten seconds that the flow is waiting, so it would wake now if it had
    // survived.
    runtime.RunFor(11);
    project.Resolve<SignalBus>().Fire(PingSignal{2});

    EXPECT_EQ(diary, (Diary{"created", "hello!", "started", "timed out", "ping 1", "awaited 1", "destroyed"}));
    EXPECT_FALSE(view);
    EXPECT_EQ(Census::objects, objectsBefore);
    EXPECT_EQ(Census::tasks, tasksBefore);
}

struct Straggler : Owner {};

TEST(RuntimeEnd, NamesWhatOutlivesItByType) {
    Event<> bell;
    // Declared outside the runtime's scope but filled inside it, so that it is still subscribed
    // when the runtime ends.
    std::optional<Straggler> straggler;
    {
        const Runtime runtime({.echoLogFrom = {}});
        straggler.emplace();
        bell.Subscribe(*straggler, [] {});
        bell.Subscribe(*straggler, [] {});
    }
    const std::string survivors = Runtime::TakeSurvivors();
    EXPECT_NE(survivors.find("1 (anonymous namespace)::Straggler (2 subscriptions)"), std::string::npos) << survivors;
    // Taking the report empties it.
    EXPECT_EQ(Runtime::TakeSurvivors(), "");
}

} // namespace
} // namespace Velkor
