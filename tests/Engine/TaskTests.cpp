/*
 * Follows coroutine tasks through waiting, cancelling, failing and ending with their owner.
 * Actor's coroutines await what a test hands them and write a word into trace when they go on, so
 * one string shows both order and outcome. After each test both owners are retired, which ends
 * what still waits, and then the number of tasks must be back where it began.
 */
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

struct Actor : Owner {
    Task Report(Task awaited, std::string name) {
        // False means that the awaited task ended without completing; the awaiter goes on all the
        // same.
        const bool completed = co_await awaited;
        trace += name + (completed ? " " : "-cut ");
    }

    Task ReportResult(TaskOf<int> awaited) {
        const int result = co_await awaited;
        trace += fmt::format("{} ", result);
    }

    Task Nest(std::string name) { co_await Report(Delay(1), std::move(name)); }

    Task Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Task CancelItself(TaskSlot* slot) {
        // By the next frame the caller has stored this task in the slot, so it cancels itself. The
        // body then runs on to its next wait: "still " is written, "too-far " is not.
        co_await NextFrame();
        slot->Cancel();
        trace += "still ";
        co_await NextFrame();
        trace += "too-far ";
    }

    Task Loop(std::function<Task()> step, int* rounds) {
        for (; *rounds < 1000; ++*rounds)
            co_await step();
    }

    std::string trace;
};

struct Tasks : EngineTest {
    void TearDown() override {
        actor.Retire();
        owner.Retire();
        EXPECT_EQ(Census::tasks, tasksBefore);
        EngineTest::TearDown();
    }

    const int tasksBefore = Census::tasks;
    Actor actor;
};

} // namespace

TEST_F(Tasks, WaitsEndOnTimeAndInTheOrderInWhichTheyBegan) {
    bool isOpen = false;
    actor.Report(Delay(0.5f), "a");
    actor.Report(Until(actor, [&] { return isOpen; }), "b");
    actor.Report(RealDelay(0.5f), "c");
    actor.Report(NextFrame(), "frame");
    actor.Report(Task(), "now");
    // One frame short of half a second, so that a, b and c fall due together in the 30th.
    runtime.RunFor(29.0 / 60);
    EXPECT_EQ(actor.trace, "now frame ");
    isOpen = true;
    runtime.Step();
    EXPECT_EQ(actor.trace, "now frame a b c ");
}

TEST_F(Tasks, OnlyRealWaitsEndInAFrozenGame) {
    Time::SetScale(0);
    actor.Report(Delay(0.1f), "scaled");
    actor.Report(RealDelay(0.1f), "real");
    runtime.RunFor(1);
    EXPECT_EQ(actor.trace, "real ");
}

TEST_F(Tasks, AnAwaiterGoesOnWithoutATaskButNotWithoutAResult) {
    Task flow;
    {
        Actor other;
        const Event<int> event;
        const CompletionSource<int> source;
        actor.Report(other.Nest("never"), "task");
        flow = actor.ReportResult(event.Next());
        actor.Report(actor.ReportResult(source.GetTask()), "outer");
    }
    EXPECT_EQ(actor.trace, "");
    // Awaiters of what died with the block go on in the next frame, not while it is being
    // destroyed. ReportResult has no int to go on with, so it is dropped, and "outer", which
    // awaits it, is cut in turn.
    runtime.Step();
    EXPECT_EQ(actor.trace, "task-cut outer-cut ");
    EXPECT_FALSE(flow.IsRunning() || flow.IsCompleted());
}

TEST_F(Tasks, AnExceptionEndsItsTaskAlone) {
    actor.Report(actor.Fail(), "failed");
    actor.Report(Delay(0.1f), "other");
    runtime.RunFor(1);
    EXPECT_EQ(actor.trace, "failed-cut other ");
    EXPECT_NE(TakeLog().find("broken"), std::string::npos);
}

TEST_F(Tasks, ASlotCancelsTheEarlierRunWithItsSteps) {
    TaskSlot slot;
    slot = actor.Nest("first");
    runtime.RunFor(0.5);
    slot = actor.Nest("second");
    runtime.RunFor(2);
    slot = actor.CancelItself(&slot);
    runtime.RunFor(1);
    // There is no "first-cut": the Report nested in the earlier run was cancelled along with it.
    EXPECT_EQ(actor.trace, "second still ");
}

TEST_F(Tasks, AnyTakesTheFirstToCompleteAndAllWaitsForTheLast) {
    const Task cancelled = Delay(0.1f);
    Event<> never;
    const CompletionSource<int> source;
    actor.ReportResult(WhenAny(cancelled, never.Next(), Delay(0.2f)));
    actor.Report(WhenAll(cancelled, Delay(0.1f), source.GetTask()), "all");
    actor.ReportResult(source.GetTask());
    cancelled.Cancel();
    runtime.RunFor(1);
    EXPECT_FALSE(never.HasSubscribers());
    source.Complete(7);
    source.Complete(8);
    // 2 is the index of the 0.2 s delay: the cancelled task does not win WhenAny, yet WhenAll
    // completes in spite of it. The second Complete changes nothing.
    EXPECT_EQ(actor.trace, "2 all 7 ");
}

TEST_F(Tasks, ALoopOfInstantOrFailingWaitsCannotHoldAFrame) {
    const std::function<Task()> steps[] = {[] { return Delay(0); },
                                           [&] { return Tween::Value(owner, 0, 1, 0, [](float) {}); },
                                           [] { return Tween::Scale(Ref<SceneObject>(), 1.0f, 1); }};
    for (const auto& step : steps) {
        int rounds = 0;
        const Task loop = actor.Loop(step, &rounds);
        runtime.RunFor(0.1);
        // The loop holds a pointer to rounds, which goes out of scope after this pass.
        loop.Cancel();
        // 0.1 s is 6 frames, so a step without duration still costs one frame.
        EXPECT_EQ(rounds, 6);
    }
}

TEST_F(Tasks, TimersKeepTheirRateAndEndWithTheirOwner) {
    int ticks = 0, late = 0;
    Every(owner, 0.11f, [&] { ++ticks; });
    After(owner, 12, [&] { ++late; });
    runtime.RunFor(11.05);
    owner.Retire();
    runtime.RunFor(2);
    // 11.05 s is 663 frames, and 663 / 6.6 gives 100 ticks. Counting afresh from the frame of each
    // tick would take 7 frames a time and give 94.
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(late, 0);
}

} // namespace Velkor
