/*
 * Checks duration formatting, epoch arithmetic, a Timer and the views that show one, against a
 * wall clock which the tests move by hand. The fixture writes the timer's events as words into one
 * string, so a single comparison covers their order and their number. Views are built from small
 * templates beside a label, and are judged by the text that ends up in it. Time passes in two
 * ways: a test shifts the wall clock and then steps the runtime so that the change is noticed, or
 * it asks the timer to skip.
 */
#include "Engine/UI/UI.h"
#include "Game/Core/TimeTools/CountdownViews.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Core/TimeTools/TimerView.h"
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

using namespace TimeUtils;

class TimeTools : public EngineTest {
protected:
    static constexpr auto Now = static_cast<uint64_t>(StartTime);
    // Takes StartTime to be noon; the expected day offsets and mornings are counted from this
    // midnight.
    static constexpr uint64_t Midnight = Now - Hours(12);

    TimeTools() {
        timer.Started.Subscribe(owner, [this] { heard += "started "; });
        timer.Completed.Subscribe(owner, [this](TimerCompleteReason reason) { heard += EnumName(reason) + " "; });
    }

    template <class View>
    Ref<View> MakeView(std::string_view type) {
        return Instantiate<View>(AddTemplate(fmt::format(R"(<Canvas><{}/><Label name="label"/></Canvas>)", type)));
    }

    Timer timer;
    std::string heard;
};

TEST_F(TimeTools, FormatsAndConvertsDurations) {
    // The text changes unit above 60, not at it, and from an hour on the smaller units are
    // dropped: 90000 is 86400 + 3600, so "1d 1h".
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0s"}, {60, "60s"}, {61, "1m 1s"}, {3600, "1h 0m"}, {90000, "1d 1h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatEpoch(seconds), text);
    EXPECT_EQ(HoursToEpoch(0.5f), 1800);
    EXPECT_EQ(HoursToEpoch(-1), 0);
    // One product in float, not two: 60 and then 60 again would round this to 29891.5 and then up.
    EXPECT_EQ(HoursToEpoch(8.30319405f), 29891);
    // 0.375 minutes are 22.5 seconds, and the half is not rounded up.
    EXPECT_EQ(MinutesToEpoch(0.375f), 22);
    EXPECT_EQ(GetDayOffset(Now, 2), Midnight + Hours(48));
}

TEST_F(TimeTools, ResetsLieAheadInEveryZoneAtEveryHour) {
    // Six in the morning has passed by noon, so the next one is 24 + 6 hours after the last
    // midnight.
    EXPECT_EQ(GetNextDayMorning(), Midnight + Hours(30));
    for (int zone = -12; zone <= 14; ++zone) {
        for (int hour = 0; hour < 24; ++hour) {
            runtime.clock.utcOffset = zone * 3600;
            runtime.clock.wallShift = hour * 3600;
            const uint64_t now = GetCurrentTime(), morning = GetNextDayMorning(), sixth = GetNext6thHour();
            ASSERT_GT(morning, now);
            // Adding the offset turns the epoch into local time. A negative one wraps as it
            // becomes unsigned, and the sum wraps back.
            ASSERT_EQ((morning + zone * 3600) % Hours(24), Hours(6));
            // The upper bound is inclusive: at exactly noon the next sixth hour is a full six
            // hours away.
            ASSERT_TRUE(sixth > now && sixth <= now + Hours(6));
            ASSERT_EQ((sixth + zone * 3600) % Hours(6), 0);
        }
    }
}

TEST_F(TimeTools, ATimerFollowsTheWallClock) {
    // With game time stopped, whatever progress the timer makes can come from the wall clock
    // alone.
    Time::SetScale(0);
    timer.Resume(Now + 90, 120);
    // Starting a timer that already runs changes nothing: 30 of 120 seconds are still gone, and
    // "started" is heard once.
    timer.StartDuration(1);
    EXPECT_EQ(timer.Progress01(), 0.25f);

    runtime.clock.wallShift = 30;
    runtime.Step();
    EXPECT_EQ(timer.RemainingSeconds(), 60);
    timer.SkipSeconds(20);
    EXPECT_EQ(timer.EndEpochSeconds(), Now + 70);
    // Skipping beyond the end counts as a natural finish, and forcing it afterwards is not heard.
    timer.SkipSeconds(1000);
    timer.ForceComplete();
    EXPECT_EQ(heard, "started Natural ");
    EXPECT_EQ(timer.Progress01(), 1);
}

TEST_F(TimeTools, ATimerThatIsOverCompletesAtOnceAndCanBeRestartedByItsListener) {
    // Subscribed after the fixture's own listener, hence "Natural" is written before the restart's
    // "started". The check for a total of 0 lets only the empty run restart; without it the timer
    // would go on for ever.
    timer.Completed.Subscribe(owner, [this](TimerCompleteReason) {
        if (timer.TotalDurationSeconds() == 0)
            timer.StartDuration(1);
    });
    timer.StartDuration(-5);
    EXPECT_EQ(heard, "started Natural started ");
    runtime.RunFor(1.1);
    EXPECT_EQ(heard, "started Natural started Natural ");
}

TEST_F(TimeTools, ATimerViewFollowsOnlyWhileEnabled) {
    const Ref<TimerView> view = MakeView<TimerView>("TimerView");
    timer.StartDuration(60);
    view->Bind(timer);
    EXPECT_EQ(view->label->Text(), "1m 0s");

    view->SetEnabled(false);
    timer.SkipSeconds(10);
    EXPECT_EQ(view->label->Text(), "1m 0s");
    view->SetEnabled(true);
    timer.SkipSeconds(10);
    // 60 less both skips: the one made while the view was disabled is not lost, merely not shown
    // at the time.
    EXPECT_EQ(view->label->Text(), "40s");
}

TEST_F(TimeTools, CountdownViewsShowWhatIsLeftAndFinishOnce) {
    const std::tuple<const char*, uint64_t, const char*> cases[] = {{"EventTimerView", Minutes(90), "0d 1h 30m"},
                                                                    {"TimerViewObsolete", Hours(30), "1d 6h"},
                                                                    {"TimerViewObsolete", 3601, "1h 0m"},
                                                                    {"TimerViewObsolete", 5, "0m 5s"}};
    for (const auto& [type, seconds, text] : cases) {
        const Ref<CountdownView> view = MakeView<CountdownView>(type);
        int finishes = 0;
        view->OnFinished = {owner, [&] { ++finishes; }};
        // The target lies a second further off than the label will read once a step has passed.
        view->StartTimer(GetCurrentTime() + seconds + 1);
        runtime.Step();
        EXPECT_EQ(view->label->Text(), text);

        // This reaches the target exactly. Several frames then follow, in which a second finish
        // would be counted.
        runtime.clock.wallShift += static_cast<double>(seconds + 1);
        runtime.RunFor(0.05);
        EXPECT_EQ(view->label->Text(), "---");
        EXPECT_EQ(finishes, 1);
    }
}

} // namespace
} // namespace Velkor
