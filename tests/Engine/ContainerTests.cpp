/*
 * Exercises the dependency container with a parent and a child: which binding a request finds, who
 * owns what, in what order hooks run and how far signals travel. The small types at the top take
 * their members from `Inject()` while they are being constructed, so their texts show which
 * container served them. Failures are checked through the message of the exception, which has to
 * name the chain of types that led there.
 */
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

struct IWord {
    virtual ~IWord() = default;
    virtual std::string Text() const = 0;
};

struct ICount {
    virtual ~ICount() = default;
    int count = 0;
};

// `IWord` is the second interface, so its address within the object differs from that of `ICount`
// and the container has to convert pointers correctly.
struct Word : Service, ICount, IWord {
    explicit Word(std::string text) : text(std::move(text)) {}
    std::string Text() const override { return text; }
    std::string text;
};

// A decorator: it asks for the same interface that it implements and puts its mark behind the
// inner text, so the marks read from the innermost layer outwards.
template <char Mark>
struct Marked : IWord {
    std::string Text() const override { return inner.Text() + Mark; }
    IWord& inner = Inject();
};

struct Speaker {
    IWord& word = Inject();
};
struct LoudSpeaker : Speaker {};

// Covers the ways of asking: every binding in reach, those of this container alone, one by its id,
// and a pointer that may stay null.
struct Collector {
    std::vector<IWord*> all = Inject();
    std::vector<IWord*> local = InjectLocal();
    IWord& named = Inject("named");
    ICount* optional = Inject();
};

// `Hen` and `Egg` each need the other to be constructed, which no order of creation can satisfy.
struct Hen;
struct Egg {
    Hen& hen = Inject();
};
struct Hen {
    Egg& egg = Inject();
};
// `Lazy` puts off the search for `Speaker` until first use.
struct LazyHen {
    Lazy<Speaker> speaker = Inject();
};

// Writes each hook and its own number into a shared string, so that one comparison checks the
// whole order.
struct Stage : Service {
    void Initialize() override { Note("init"); }
    void Tick() override { Note("tick"); }
    void Dispose() override { Note("dispose"); }
    void Note(std::string_view what) { trace += fmt::format("{}{} ", what, number); }

    std::string& trace = Inject();
    int number = Inject();
};

struct Ping {
    int value = 0;
};
struct Pong {};

std::string Joined(const std::vector<IWord*>& words) {
    std::string text;
    for (const IWord* word : words)
        text += word->Text();
    return text;
}

template <class T>
std::string FailureOf(Container& container) {
    try {
        container.Resolve<T>();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "resolved";
}

bool NamesInOrder(std::string_view text, std::initializer_list<std::string_view> names) {
    size_t at = 0;
    // Each search starts behind the last find, so Hen, Egg, Hen needs two separate mentions of
    // `Hen`. A name that is not found ends the check.
    return std::ranges::all_of(names,
                               [&](std::string_view name) { return (at = text.find(name, at + 1)) != text.npos; });
}

struct Containers : EngineTest {
    Container parent;
    // Declared after the parent, so it is destroyed before the container it points to.
    Container child{&parent};
};

} // namespace

TEST_F(Containers, OneInstanceServesAllItsInterfacesAndChildren) {
    parent.Bind<Word>().As<IWord, ICount>().With("a");
    child.Resolve<ICount>().count = 3;
    EXPECT_EQ(parent.Resolve<Word>().count, 3);
    EXPECT_EQ(&child.Resolve<IWord>(), &parent.Resolve<Word>());
}

TEST_F(Containers, AParentsServiceNeverSeesAChildsBindings) {
    parent.Bind<Word>().As<IWord>().With("outer");
    parent.Bind<Speaker>();
    child.Bind<Word>().As<IWord>().With("inner");
    // `Resolve` finds the parent's speaker, which was served by the parent; `Create` makes a new
    // one from the child and so sees the child's word.
    EXPECT_EQ(child.Resolve<Speaker>().word.Text(), "outer");
    EXPECT_EQ(child.Create<Speaker>()->word.Text(), "inner");
}

TEST_F(Containers, InjectListsIdsAndOptionals) {
    parent.Bind<Word>().As<IWord>().With("a");
    parent.Bind<Word>().As<IWord>().With("b").WithId("named");
    child.Bind<Word>().As<IWord>().With("c");
    const auto collector = child.Create<Collector>();
    // The child's own binding comes first, then those of the parent in the order they were bound.
    EXPECT_EQ(Joined(collector->all), "cab");
    EXPECT_EQ(Joined(collector->local), "c");
    EXPECT_EQ(collector->named.Text(), "b");
    EXPECT_EQ(collector->optional, nullptr);
    // A binding with an id does not compete with the plain one, so the request is not ambiguous.
    EXPECT_EQ(parent.Resolve<IWord>().Text(), "a");
}

TEST_F(Containers, OnlyIntoCoversDerivedClassesAndNoOthers) {
    parent.Bind<Word>().As<IWord>().With("special").OnlyInto<Speaker>();
    parent.Bind<Word>().As<IWord>().With("common");
    // `LoudSpeaker` has no member of its own; the word is injected into its base `Speaker`, and
    // the restricted binding still applies. `Marked` is no `Speaker` and gets the common word.
    EXPECT_EQ(child.Create<LoudSpeaker>()->word.Text(), "special");
    EXPECT_EQ(child.Create<Marked<'.'>>()->Text(), "common.");
}

TEST_F(Containers, DecoratorsWrapInBindingOrderWhicheverIsMadeFirst) {
    // Made eagerly and bound even before the word that it wraps, this one must still end up
    // innermost.
    parent.Decorate<IWord, Marked<'1'>>().Eager();
    parent.Bind<Word>().As<IWord>().With("a");
    parent.Decorate<IWord, Marked<'2'>>();
    child.Decorate<IWord, Marked<'3'>>();
    parent.Build();
    EXPECT_EQ(child.Resolve<IWord>().Text(), "a123");
    // The child's decorator adds its mark only to what the child resolves.
    EXPECT_EQ(parent.Resolve<IWord>().Text(), "a12");
}

TEST_F(Containers, ACopiedBindingIsMadeAnewFromEachChild) {
    parent.Bind<Word>().As<IWord>().With("outer");
    parent.Bind<Speaker>().CopyIntoChildren();
    EXPECT_EQ(parent.Resolve<Speaker>().word.Text(), "outer");
    // Created after the binding, and the copy is still made from here, with the inner word.
    Container later(&parent);
    later.Bind<Word>().As<IWord>().With("inner");
    EXPECT_EQ(later.Resolve<Speaker>().word.Text(), "inner");
}

TEST_F(Containers, AMissingOrCyclicBindingNamesTheChain) {
    parent.Bind<Hen>();
    parent.Bind<Egg>();
    parent.Bind<Speaker>();
    parent.Bind<LazyHen>();
    // Neither a cycle nor a missing `IWord` stops the bindings from being made; both show only
    // when something is resolved.
    const std::string cyclic = FailureOf<Hen>(child), missing = FailureOf<Speaker>(child);
    EXPECT_TRUE(cyclic.starts_with("Cyclic") && NamesInOrder(cyclic, {"Hen", "Egg", "Hen"})) << cyclic;
    EXPECT_TRUE(missing.starts_with("Missing") && NamesInOrder(missing, {"Speaker", "IWord"})) << missing;

    const LazyHen& patient = parent.Resolve<LazyHen>();
    // Resolving `LazyHen` succeeded without any word, and one bound afterwards is found at first
    // use.
    parent.Bind<Word>().As<IWord>().With("late");
    EXPECT_EQ(patient.speaker->word.Text(), "late");
}

TEST_F(Containers, WhatWasLentAndHasBeenDestroyedCountsAsMissing) {
    struct Reader {
        Ref<Word> word = Inject();
    };
    auto word = std::make_unique<Word>("gone");
    parent.BindInstance(*word).As<IWord>();
    parent.Bind<Speaker>();
    parent.Bind<Reader>().With(*word);
    // The container only borrowed the word, so it does not keep it alive. `Speaker` would get it
    // from the binding, `Reader` from its argument, and both must notice that it is gone.
    word.reset();

    EXPECT_TRUE(FailureOf<Speaker>(child).starts_with("Missing"));
    EXPECT_TRUE(FailureOf<Reader>(child).starts_with("Missing"));
    // The forms that allow for nothing being found return null or an empty list and do not throw.
    EXPECT_EQ(child.TryResolve<IWord>(), nullptr);
    EXPECT_TRUE(child.ResolveAll<IWord>().empty());
}

TEST_F(Containers, HooksRunInExecutionOrderWithTiesInBindingOrderAndParentsFirst) {
    std::string trace;
    parent.BindInstance(trace);
    parent.Bind<Stage>().With(2);
    parent.Bind<Stage>().With(3);
    parent.Bind<Stage>().With(1).Order(-5);
    child.Bind<Stage>().With(4);
    // Initializing the child runs the parent's hooks first, and the parent's own call afterwards
    // repeats nothing.
    child.Initialize();
    parent.Initialize();
    parent.RunHook(Ticking::TickHook);
    child.Dispose();
    parent.Dispose();
    // After disposal this adds no ticks to the trace.
    parent.RunHook(Ticking::TickHook);
    // Order -5 puts 1 ahead of 2 and 3, which keep their binding order. Disposal runs the other
    // way round.
    EXPECT_EQ(trace, "init1 init2 init3 init4 tick1 tick2 tick3 dispose4 dispose3 dispose2 dispose1 ");
}

TEST_F(Containers, SignalsReachChildrenUnlessShadowed) {
    parent.DeclareSignals<Ping, Pong>();
    child.DeclareSignals<Pong>();
    SignalBus &outer = parent.Resolve<SignalBus>(), &inner = child.Resolve<SignalBus>();
    // Nobody is listening yet, and the subscribers added below must not receive it later.
    inner.Fire<Ping>();

    std::string trace;
    outer.Subscribe<Ping>(owner, [&](const Ping& ping) { trace += std::to_string(ping.value); });
    outer.Subscribe<Pong>(owner, [&] { trace += "outer"; });
    inner.Subscribe<Pong>(owner, [&] { trace += "inner"; });
    const TaskOf<Ping> next = inner.Next<Ping>();
    // `Ping` is declared only in the parent, so firing it on the child's bus reaches the outer
    // subscriber. `Pong` is declared in both, and the child's own declaration keeps it inside.
    inner.Fire(Ping{7});
    inner.Fire<Pong>();
    EXPECT_EQ(trace, "7inner");
    EXPECT_EQ(next.Result().value, 7);
    // Firing a type that was never declared as a signal is an error.
    EXPECT_ANY_THROW(inner.Fire<int>());
}

TEST_F(Containers, AnAbandonedWaitForASignalLeavesNothingOnTheBus) {
    parent.DeclareSignals<Ping>();
    const int before = Census::subscriptions;
    // The returned task is dropped at once, and its subscription has to go with it.
    parent.Resolve<SignalBus>().Next<Ping>();
    EXPECT_EQ(Census::subscriptions, before);
}

} // namespace Velkor
