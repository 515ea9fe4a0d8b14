/*
 * Puts events, callbacks and reactives through changes made between calls and in the middle of
 * them. Most handlers add to the fixture's trace, so one string comparison shows who ran and in
 * what order. Subscriptions hang on an Owner or a Scope and end with it. Where that matters, the
 * census count is compared with one taken at the start of the test.
 */
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

struct Events : EngineTest {
    auto Note(char letter) {
        return [this, letter] { trace += letter; };
    }

    std::string trace;
};

} // namespace

TEST_F(Events, ARefStaysNullWhenItsSlotIsReused) {
    auto first = std::make_unique<Owner>();
    const Ref<Owner> stale = *first;
    first.reset();
    const Owner second;
    // If the slot were not reused, the checks below would pass without proving anything.
    ASSERT_EQ(second.Id().slot, stale.Id().slot);
    EXPECT_FALSE(stale);
    EXPECT_ANY_THROW(*stale);
}

TEST_F(Events, AScopeEndsWhatIsUnderItAndCanBeUsedAgain) {
    Event<> event;
    Scope scope(owner);
    event.Subscribe(scope, Note('a'));
    const Callback<> stored(scope, Note('b'));
    scope.Reset();
    event.Subscribe(scope, Note('c'));
    event.Raise();
    stored();

    // A reset alone leaves the scope usable, as 'c' shows. Once its owner has retired, a reset
    // does not revive it, so 'd' is never heard.
    owner.Retire();
    scope.Reset();
    event.Subscribe(scope, Note('d'));
    event.Raise();
    EXPECT_EQ(trace, "c");
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(Events, AHandlerMaySubscribeUnsubscribeAndRaiseAgain) {
    Event<int> event;
    Owner first, second;
    // The handler reads its own captured text after it has unsubscribed itself, so what it
    // captured must live until the call returns.
    event.Subscribe(first, [&, text = std::string(40, 'a')] {
        event.Unsubscribe(first);
        second.Retire();
        event.Subscribe(owner, [&](int value) { trace += fmt::format("late{} ", value); });
        // The inner raise skips both ended owners and gives "c2 late2 ". The outer one then goes
        // on to "c1 " but not to the late handler, which was added after it began.
        event.Raise(2);
        trace += text.substr(39) + " ";
    });
    event.Subscribe(second, Note('!'));
    event.Subscribe(owner, [&](int value) { trace += fmt::format("c{} ", value); });
    event.Raise(1);
    EXPECT_EQ(trace, "c2 late2 a c1 ");
}

TEST_F(Events, AHandlerMayThrowOrDestroyTheEvent) {
    const int before = Census::subscriptions;
    auto event = std::make_unique<Event<>>();
    // What a handler throws ends up in the log and does not keep the next handler from running.
    event->Subscribe(owner, [] { throw std::runtime_error("broken"); });
    event->Subscribe(owner, [&] {
        event.reset();
        trace += 'a';
    });
    event->Subscribe(owner, Note('b'));
    event->Raise();
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(Census::subscriptions, before);
    EXPECT_NE(TakeLog().find("broken"), std::string::npos);
}

TEST_F(Events, ListenersThatLeaveOneByOneOrWithWhatTheyHeldLeaveTheOthersInOrder) {
    const int before = Census::subscriptions;
    Event<> event;
    std::vector<std::unique_ptr<Owner>> owners;
    for (int i = 0; i < 6; ++i)
        owners.push_back(std::make_unique<Owner>());
    /// Held by one listener alone, and ends another's owner when that listener goes.
    struct Ender {
        Owner* other;
        ~Ender() { other->Retire(); }
    };
    for (int i = 0; i < 6; ++i) {
        auto held = i == 3 ? std::make_shared<Ender>(owners[5].get()) : nullptr;
        // The handler keeps the last reference to held, so retiring owner 3 destroys the Ender,
        // which retires owner 5 while a removal is still under way. Owners 0, 2 and 4 are left,
        // hence "ace".
        event.Subscribe(*owners[i], [this, i, held] { trace += static_cast<char>('a' + i); });
    }
    owners[1].reset();
    owners[3]->Retire();
    EXPECT_EQ(Census::subscriptions, before + 3);
    event.Raise();
    EXPECT_EQ(trace, "ace");
    owners[0]->Retire();
    event.Raise();
    EXPECT_EQ(trace, "acece");
}

TEST_F(Events, ACallbackMayReplaceItself) {
    Callback<> callback;
    callback = {owner, [&, text = std::string(40, 'a')] {
                    callback = {owner, Note('b')};
                    trace += text.back();
                }};
    callback();
    // This runs the replacement, 'b', and leaves the callback empty, so the call after it adds
    // nothing.
    callback.CallOnce();
    callback();
    EXPECT_EQ(trace, "ab");
}

TEST_F(Events, AReactiveDeliversAtOnceThenChangesAndEndsOnTheLatest) {
    Reactive<int> health = 5;
    std::vector<int> heard;
    health.Subscribe(owner, [&](int value) { health.Set(std::max(value, 0)); });
    health.Subscribe(owner, [&](int value) { heard.push_back(value); });
    health.Set(5);
    EXPECT_EQ(heard, std::vector{5});
    // The first handler sets 0 while -3 is being delivered. The second must then hear 0 and never
    // the outdated -3.
    health.Set(-3);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_EQ(std::ranges::count(heard, -3), 0);
}

} // namespace Velkor
