/*
 * Plays tweens in simulated time and compares values, callbacks and awaiters at chosen moments.
 * Slide is a linear move along x, so its value follows from the share of time elapsed, and Await
 * writes into trace whether a tween completed or was stopped. Several tests also count the live
 * tweens, to show that none is left over or ended too early. A sequence is a tween as well and is
 * steered through the same calls.
 */
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

// Gives tweens targets that can be told apart although they sit on one object.
struct Marker : Component {};

struct Tweens : EngineTest {
    Tween Slide(float to, float seconds) { return Tween::LocalPositionX(object, to, seconds, Ease::Linear); }
    float X() const { return object->LocalPosition().x; }

    Ref<SceneObject> object = SceneObject::Create("box");
    std::string trace;
};

Task Await(Owner&, Tween tween, std::string* trace) {
    const bool completed = co_await tween;
    *trace += completed ? "completed " : "stopped ";
}

} // namespace

TEST_F(Tweens, StartFromTheValueFoundWhenTheDelayEndsEvenOnInactiveObjects) {
    object->SetActive(false);
    Await(owner, Slide(10, 1).Delay(0.5f).OnComplete(owner, [&] { trace += "callback "; }), &trace);
    runtime.RunFor(0.25);
    object->SetLocalPosition({2, 7, 0});
    runtime.RunFor(0.75);
    // Halfway from 2 to 10. Taking the start when the tween was made would give 5.
    EXPECT_NEAR(X(), 6, 1e-3);
    runtime.RunFor(0.5);
    EXPECT_EQ(object->LocalPosition(), Vec3(10, 7, 0));
    EXPECT_EQ(trace, "callback completed ");
    EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(Tweens, CycleInEachMode) {
    // InQuad is 0.25 at half time. Yoyo eases its way back, giving 1 - 0.25, while Rewind plays
    // the first cycle backwards; with a linear ease both would read 0.5.
    const std::tuple<CycleMode, float, float> cases[] = {{CycleMode::Restart, 0.25f, 1},
                                                         {CycleMode::Yoyo, 0.75f, 0},
                                                         {CycleMode::Rewind, 0.25f, 0},
                                                         {CycleMode::Incremental, 1.25f, 2}};
    for (const auto& [mode, halfwayThroughSecond, end] : cases) {
        Tween::LocalPositionX(object, 1, 1, Ease::InQuad).From(0).Cycles(2, mode);
        runtime.RunFor(1.5);
        EXPECT_NEAR(X(), halfwayThroughSecond, 1e-3) << EnumName(mode);
        runtime.RunFor(0.5);
        EXPECT_EQ(X(), end) << EnumName(mode);
    }
}

TEST_F(Tweens, StoppingDiffersFromCompleting) {
    Marker& marker = object->AddComponent<Marker>();
    const auto start = [&] {
        trace.clear();
        const Tween tween = Tween::LocalPositionX(marker, 8, 1, Ease::Linear).From(0);
        Await(owner, tween.OnComplete(owner, [&] { trace += "callback "; }), &trace);
        runtime.RunFor(0.5);
    };

    start();
    // Leaves x where it is and skips the callback, and the awaiter goes on with false.
    Tween::StopAll(marker);
    runtime.RunFor(1);
    EXPECT_NEAR(X(), 4, 1e-3);
    EXPECT_EQ(trace, "stopped ");

    start();
    // Reaches the marker's tween through the object it sits on, and the awaiter has already gone
    // on when the call returns.
    Tween::CompleteAll(object);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(trace, "callback completed ");

    start();
    object->Destroy();
    runtime.RunFor(1);
    EXPECT_EQ(trace, "stopped ");
    EXPECT_FALSE(Slide(1, 1).IsAlive());
}

TEST_F(Tweens, CompletingAllSparesThoseThatTheCallbacksStart) {
    Slide(1, 1).OnComplete(owner, [&] { Slide(2, 1); });
    Tween::Scale(object, 3.0f, 1).Cycles(Tween::Endless, CycleMode::Yoyo);
    // The endless one jumps to its end of 3. The slide to 2 begins inside a callback of this call
    // and must still be running afterwards.
    Tween::CompleteAll(object);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(object->LocalScale(), Vec3(3));
    EXPECT_EQ(Tween::LiveCount(), 1);
}

TEST_F(Tweens, ASetterMayStopOthersAndCountThemInTheMiddleOfTheFrame) {
    Marker &first = object->AddComponent<Marker>(), &last = object->AddComponent<Marker>();
    float firstValue = 0, lastValue = 0;
    const Tween earlier = Tween::Value(first, 0, 1.0f, 1, [&](float value) { firstValue = value; }, Ease::Linear);
    std::vector<int> counted;
    Tween::Value(
        object, 0, 1.0f, 1,
        [&](float) {
            earlier.Stop();
            counted.push_back(Tween::LiveCount());
        },
        Ease::Linear);
    const Tween later = Tween::Value(last, 0, 1.0f, 1, [&](float value) { lastValue = value; }, Ease::Linear);
    runtime.RunFor(0.5);
    // The two are this tween and the one after it: what was just stopped no longer counts, though
    // the frame is still under way.
    EXPECT_EQ(counted.front(), 2);
    EXPECT_GT(firstValue, 0) << "it played until the one after it stopped it";
    EXPECT_LT(firstValue, 0.1f);
    // Stopping one in the middle of a frame must not cost the next its turn.
    EXPECT_NEAR(lastValue, 0.5f, 0.02f);
    runtime.RunFor(0.6);
    EXPECT_EQ(lastValue, 1);
    EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(Tweens, TheLaterWinsEvenWhenItIsShorter) {
    Await(owner, Slide(10, 1), &trace);
    runtime.RunFor(0.1);
    Slide(-1, 0.2f);
    runtime.RunFor(1);
    // The slide to 10 has 0.7 s left when the short one ends, yet does not take x back. Its
    // awaiter is told of completion all the same.
    EXPECT_EQ(X(), -1);
    EXPECT_EQ(trace, "completed ");
}

TEST_F(Tweens, OneThatLostItsPropertyRunsOutItsTimeOnlyWhileSomeoneCanTell) {
    Tween held;
    // In the first case nothing could notice the end of the replaced tween, so it is dropped
    // early; a handle, a callback or an awaiter keeps it for its full second.
    const std::tuple<std::function<void()>, bool, std::string> cases[] = {
        {[&] { Slide(10, 1); }, false, ""},
        {[&] { held = Slide(10, 1); }, true, ""},
        {[&] { Slide(10, 1).OnComplete(owner, [&] { trace += "callback"; }); }, true, "callback"},
        {[&] { Await(owner, Slide(10, 1), &trace); }, true, "completed "}};
    for (const auto& [start, isSeen, ending] : cases) {
        trace.clear();
        start();
        runtime.RunFor(0.1);
        Slide(-1, 0.2f);
        runtime.RunFor(0.3);
        EXPECT_EQ(Tween::LiveCount(), isSeen ? 1 : 0) << ending;
        // This makes 0.95 s, just within that second; the next 0.1 s goes past it.
        runtime.RunFor(0.55);
        EXPECT_EQ(Tween::LiveCount(), isSeen ? 1 : 0) << ending;
        EXPECT_EQ(trace, "");
        runtime.RunFor(0.1);
        EXPECT_EQ(Tween::LiveCount(), 0) << ending;
        EXPECT_EQ(trace, ending);
        EXPECT_EQ(X(), -1);
    }
}

TEST_F(Tweens, OnlyUnscaledOnesRunInAFrozenGame) {
    Time::SetScale(0);
    Slide(1, 0.5f);
    Tween::LocalEulerAngles(object, {0, 0, -60}, 0.5f, Ease::Linear)
        .Relative()
        .Cycles(Tween::Endless, CycleMode::Incremental)
        .Unscaled();
    runtime.RunFor(2.25);
    EXPECT_EQ(X(), 0);
    // 2.25 s is 4.5 cycles of -60 degrees, so -270, which reads as 90.
    EXPECT_NEAR(object->LocalEulerAngles().z, 90, 0.01);
}

TEST_F(Tweens, OneStartedLateInAFrameShowsItsStartBeforeDrawing) {
    Slide(1, 0).OnComplete(owner, [&] { Tween::Scale(object, 1.0f, 1).From(0); });
    runtime.Step();
    // Were the start applied a frame later, the object would flash at full size.
    EXPECT_EQ(object->LocalScale(), Vec3(0));
}

TEST_F(Tweens, OverlappingShakesComeToRestWhereTheFirstBegan) {
    for (int tap = 0; tap < 5; ++tap) {
        // Each new shake begins while the last one still displaces the scale, so the value found
        // then must not become the one to rest at.
        Tween::Shake(object, Vec3(0.2f), 0.33f);
        runtime.RunFor(0.12);
        EXPECT_NE(object->LocalScale(), Vec3(1));
    }
    runtime.RunFor(1);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

TEST_F(Tweens, AThrowingSetterEndsItsTweenAlone) {
    Await(owner, Tween::Value(owner, 0, 1, 1, [](float) { throw std::runtime_error("broken"); }), &trace);
    Slide(1, 1);
    runtime.RunFor(1);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(trace, "stopped ");
    EXPECT_NE(TakeLog().find("broken"), std::string::npos);
}

TEST_F(Tweens, PlayAsAuthored) {
    const auto settings = ParseJson<TweenSettings<Vec3>>(
        R"({"startValue": "0 350 0", "endValue": "0 30 0", "duration": 1, "ease": "linear", "startDelay": 1})", "test",
        Strictness::Strict);
    Tween::LocalRotation(object, settings);
    runtime.RunFor(1.5);
    // Halfway along the short way from 350 through 360 to 390; the long way round would give 190.
    EXPECT_NEAR(object->LocalEulerAngles().y, 10, 0.01);
}

TEST_F(Tweens, ASequenceLoopsSeeksAndCompletesAsOne) {
    const Tween gate = Sequence(object)
                           .Call(owner, [&] { trace += "["; })
                           .Then(Slide(1, 0.5f))
                           .With(Tween::Scale(object, 2.0f, 0.25f))
                           .Call(owner, [&] { trace += "]"; })
                           .Wait(0.5f)
                           .Then(Slide(0, 1))
                           .Cycles(Tween::Endless)
                           .SetPaused(true);
    runtime.RunFor(1);
    EXPECT_EQ(trace, "");

    gate.SetPaused(false).SetTimeScale(2);
    // At double speed this is 2.4 s: one cycle of 2 s and 0.4 s of the next. So x is 0.4 / 0.5,
    // and "[" has been called a second time.
    runtime.RunFor(1.2);
    EXPECT_EQ(trace, "[][");
    EXPECT_NEAR(X(), 0.8, 1e-3);
    EXPECT_NEAR(gate.CycleTime(), 0.4, 1e-3);
    EXPECT_EQ(Tween::LiveCount(), 1);

    // 1.5 s into the second cycle is halfway through the slide back to 0. Both marks are written,
    // though "[" had been called in this cycle: its steps are gone through again from the start.
    gate.Seek(3.5f);
    EXPECT_NEAR(X(), 0.5, 1e-3);
    EXPECT_EQ(trace, "[][[]");

    gate.Complete();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(trace, "[][[]");
    EXPECT_FALSE(gate.IsAlive());
}

TEST_F(Tweens, ASequenceCanBeStoppedByItsOwnStep) {
    // The step after the one that stops the sequence may not run, even though it takes no time.
    Sequence(owner).Call(owner, [&] { Tween::StopAll(owner); }).Then(Slide(1, 0));
    runtime.RunFor(0.1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Tween::LiveCount(), 0);
}

} // namespace Velkor
