/*
 * Checks in what order, and how often, stream callbacks are called. The tests subscribe through
 * the fixture's owner and collect what arrives in heard. They compare the whole list, so a call
 * too many fails as surely as one missing.
 */
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

struct Streams : EngineTest {
    auto Note() {
        return [this](int value) { heard.push_back(value); };
    }

    std::vector<int> heard;
};

} // namespace

TEST_F(Streams, ReplayTellsLatecomers) {
    Replay<int> all;
    ReplayLast<int> last;
    for (const int value : {1, 2}) {
        all.Raise(value);
        last.Raise(value * 10);
    }
    all.Subscribe(owner, Note());
    last.Subscribe(owner, Note());
    last.Raise(20);
    // The second 20 equals the replayed one and is still passed on.
    EXPECT_EQ(heard, (std::vector{1, 2, 20, 20}));
}

TEST_F(Streams, TakeFirstFiresOnceAndLeavesNothingBehind) {
    const int before = Census::subscriptions;
    Reactive<int> level = 4;
    TakeFirst(owner, level, [](int value) { return value > 3; }, Note());
    TakeFirst(
        owner, level, [](int value) { return value > 5; },
        [&](int value) {
            heard.push_back(value);
            // 9 passes the condition too, so it would be heard if the subscription were still
            // there during its own callback.
            level.Set(9);
        });
    level.Set(5);
    level.Set(6);
    EXPECT_EQ(heard, (std::vector{4, 6}));
    EXPECT_EQ(Census::subscriptions, before);
}

TEST_F(Streams, CombineLatestBeginsWithOneCallAndMergeWithOneEach) {
    Reactive<int> a = 1, b = 2;
    const std::vector<const Reactive<int>*> both{&a, &b};
    CombineLatest(owner, both, [&](const std::vector<int>& values) { heard.push_back(values[0] * 10 + values[1]); });
    Merge(owner, both, Note());
    // Both hear this in the order in which they subscribed: 13 from the combination, then 3.
    b.Set(3);
    EXPECT_EQ(heard, (std::vector{12, 1, 2, 13, 3}));
}

TEST_F(Streams, ThrottleFirstPassesOneForEachWindow) {
    Event<int> arrived;
    int frame = 0;
    // 0.09 s is 5.4 frames of 1/60 s, so the next to pass after frame 0 is frame 6.
    arrived.Subscribe(owner, ThrottleFirst(0.09f, [&] { heard.push_back(frame); }));
    for (; frame < 13; ++frame, runtime.Step())
        arrived.Raise(frame);
    EXPECT_EQ(heard, (std::vector{0, 6, 12}));
}

} // namespace Velkor
