/*
 * Checks what covers the screen and what can still be touched beneath it: the loading screen, the
 * clouds and the tutorial overlay. Two buttons, one above the other, serve as targets, and the
 * scripts ask whether a tap gets through to each. Lesson runs tutorial steps against the same
 * overlay, so the later tests can see when a step is given up and when it goes on waiting.
 */
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Covers/ICloudTransition.h"
#include "Game/Toolkit/Covers/ILoadingPresenter.h"
#include "Game/Widgets/TutorialSystem/TutorialFlow.h"
#include "Support/KitTest.h"

namespace Velkor {
namespace {

constexpr char TwoButtons[] =
    R"(<Object template="UI/Button" name="upper" position="0 500"/><Object template="UI/Button" name="lower" position="0 -200"/>)";

using CoverTest = KitTest;

TEST_F(CoverTest, TheLoadingScreenBlocksAtOnceAndLeavesAfterTheNextScene) {
    Open(TwoButtons);
    Get<ILoadingPresenter>().Show();
    // Touches are blocked from the first frame, before the text has had its time to appear.
    Drive("expect not control upper\nwait 0.33\nexpect text \"Loading...\"");
    EXPECT_EQ(Find("backgroundTransform").AnchoredPosition().y, 0);
    // Time alone does not take the cover away; it goes only after the next scene has opened.
    Drive("wait 2\nexpect not control upper");
    Open(TwoButtons);
    Drive("wait 0.6\ntap upper\nexpect not text \"Loading...\"");
}

TEST_F(CoverTest, CloudsStayThroughALoadAndBlockUntilTheyHaveGone) {
    Open(TwoButtons);
    Get<ICloudTransition>().Show();
    Drive("wait 0.75");
    const Vec2 closed = Find("Cloud").AnchoredPosition();
    Get<ICloudTransition>().Show();
    // A second Show while the clouds are closed must not start their movement again.
    EXPECT_EQ(Find("Cloud").AnchoredPosition(), closed);
    Open(TwoButtons);
    Get<ICloudTransition>().Hide();
    // The buttons are still blocked 1.25 seconds after Hide and free at 1.4.
    Drive("wait 1.25\nexpect not control upper\nwait 0.15\ntap upper");
}

// Opens up the overlay and RunSteps of TutorialFlow for the tests, and starts nothing by itself.
struct Lesson : TutorialFlow {
    void Initialize() override {}
    using TutorialFlow::_overlay;
    using TutorialFlow::RunSteps;

    /// A pause, then a wait for a tap on the control, as the tutorials' steps go.
    Task AskForTap(Ref<CommonButton> button) {
        // Touches are off during the pause and come back before the focus, or the awaited tap
        // could not arrive.
        _overlay.ToggleTouch(false);
        co_await Delay(1.5f);
        _overlay.ToggleTouch(true);
        _overlay.FocusOnItem(button);
        co_await button->WaitForClickAsync();
        _overlay.CancelFocus();
    }

    /// A spotlight on the field, and a wait for what a tap there does, which never comes.
    Task AskForTapOnTheField(Vec2 point) {
        _overlay.SpotlightPoint(point);
        _overlay.FocusOnPoint(point);
        // An hour outlasts the test, so the step can end only by being given up.
        co_await Delay(3600);
    }
};

class TutorialOverlayTest : public KitTest {
protected:
    void SetUp() override {
        Open(TwoButtons, [](Container& container) { container.Bind<Lesson>(); });
        overlay = &Get<Lesson>()._overlay;
    }

    TutorialOverlay* overlay = nullptr;
};

TEST_F(TutorialOverlayTest, OnlyTheFocusedControlCanBeReached) {
    // The overlay is not to be had from the services, which is why the fixture takes it from the
    // lesson.
    EXPECT_FALSE(Services().TryResolve<TutorialOverlay>());
    overlay->FocusOnItem(Find("upper"));
    Drive("tap upper\nexpect not control lower");
    overlay->HighlightItem(Find("lower"));
    // The focus moves straight from one control to the other without CancelFocus between them, and
    // the offset shifts the cursor alone.
    overlay->FocusOnItem(Find("lower"), {0, -30});
    Drive("expect control lower\nwait 0.1\ntap lower\nexpect not control upper");
    EXPECT_EQ(overlay->cursorTransform->Position(), Find("lower").Position() + Vec3(0, -30, 0));
    overlay->CancelFocus();
    Drive("tap upper");
}

TEST_F(TutorialOverlayTest, TheSpotlightLetsTouchesThroughItsHoleAlone) {
    overlay->SetSpotlightSettings(0.02f, 0.05f);
    overlay->SpotlightPoint(Find("upper").Position());
    Drive("tap upper\nexpect not control lower");
    overlay->CancelSpotlight();
    Drive("tap lower");
}

TEST_F(TutorialOverlayTest, TheActionButtonWorksOverTheBlockerAndASceneChangeClearsAll) {
    overlay->FocusOnItem(Find("upper"));
    overlay->SetInfoLabel("Look here");
    overlay->SpotlightPoint({});
    overlay->ToggleTouch(false);
    overlay->ToggleActionButton(true);
    const Task click = overlay->OnActionButtonClickAsync();
    // The button must take the tap although touches are off and both a focus and a spotlight are
    // set.
    Drive("tap actionButton");
    EXPECT_TRUE(click.IsCompleted());

    // Nothing is cancelled by hand here; the change of scene has to clear the focus, text, button
    // and backdrop.
    Open(TwoButtons);
    Drive("tap lower\nexpect not control actionButton\nexpect not text \"Look here\"\nwait 0.5");
    EXPECT_EQ(overlay->backdropImage->Alpha(), 0);
}

TEST_F(TutorialOverlayTest, TheTextKeepsOffWhatItPointsAtAndWhatItExplains) {
    // Measured at each call, because the plate moves between the checks.
    const auto plate = [&] { return overlay->infoPlate->Require<RectTransform>().ScreenRect(); };
    // Two rectangles are clear when one ends before the other begins on either axis; touching
    // edges count as clear.
    const auto clear = [](const Rect& a, const Rect& b) {
        return a.max.y <= b.min.y || b.max.y <= a.min.y || a.max.x <= b.min.x || b.max.x <= a.min.x;
    };
    const Rect upper = Find<RectTransform>("upper").ScreenRect(), lower = Find<RectTransform>("lower").ScreenRect();

    // Asked to stand on the button that it points at, it moves to the nearer side of it.
    overlay->FocusOnItem(Find("lower"));
    overlay->SetInfoLabel("Tap here");
    overlay->SetInfoLabelPosition(-200);
    Drive("wait 0.1");
    EXPECT_TRUE(clear(plate(), lower));
    EXPECT_LT(std::abs(plate().Center().y - lower.Center().y), 400);

    // What it explains is kept in sight too, and a height that is clear of both is kept.
    overlay->Explain(Find("upper"));
    overlay->SetInfoLabelPosition(500);
    Drive("wait 0.1");
    EXPECT_TRUE(clear(plate(), upper));
    EXPECT_TRUE(clear(plate(), lower));
    // Halfway between the buttons at 500 and -200, so there is no reason to move the plate.
    overlay->SetInfoLabelPosition(150);
    Drive("wait 0.1");
    EXPECT_EQ(overlay->infoPlate->AnchoredPosition().y, 150);
}

// The cover lies at the upper button's position, is drawn in a high order and starts switched off,
// so a test decides when it gets in the way.
constexpr char ButtonsAndCover[] =
    R"(<Object template="UI/Button" name="upper" position="0 500"/><Object template="UI/Button" name="lower" position="0 -200"/>
       <Canvas name="cover" order="10500" position="0 500" size="600 300" active="false"><Image anchor="fill"/></Canvas>)";

TEST_F(TutorialOverlayTest, AStepThatWaitsOnAControlThatCannotTakeTheTapLetsGoOfTheScreen) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"locked", [this] { Find("upper").SetActive(false); }},
        {"refused", [this] { Find<CommonButton>("upper").SetClickable(false); }},
        {"covered", [this] { Find("cover").SetActive(true); }},
    };
    // Each way opens the layout afresh, since the one before has spoiled the button or left the
    // cover on.
    for (const auto& [way, spoil] : ways) {
        SCOPED_TRACE(way);
        Open(ButtonsAndCover, [](Container& container) { container.Bind<Lesson>(); });
        Lesson& lesson = Get<Lesson>();
        spoil();
        const TaskOf<bool> taught = lesson.RunSteps(lesson.AskForTap(Find<CommonButton>("upper")));
        EXPECT_TRUE(lesson.IsTutorialActive());
        // The pause is not counted, and a moment of it is forgiven.
        Drive("wait 4\nexpect not control lower");
        // Of these 4 seconds 1.5 are the pause, so the tap has been out of reach for 2.5 and the
        // step still holds; one second more, at 3.5, and it has let go.
        EXPECT_TRUE(taught.IsRunning());
        Drive("wait 1\ntap lower\nexpect log \"nothing could be tapped\"");
        ASSERT_TRUE(taught.IsCompleted());
        // A result of false tells a step that was given up from one that was finished.
        EXPECT_FALSE(taught.Result());
        EXPECT_FALSE(lesson.IsTutorialActive());
        EXPECT_EQ(lesson._overlay.cursorTransform->Position().x, 9999);
    }
}

TEST_F(TutorialOverlayTest, ASpotlightOnTheFieldLetsGoOfTheScreenOnceAPanelComesOverItsHole) {
    Open(ButtonsAndCover, [](Container& container) { container.Bind<Lesson>(); });
    Lesson& lesson = Get<Lesson>();
    // Beside the upper button, where the cover comes.
    const TaskOf<bool> taught =
        lesson.RunSteps(lesson.AskForTapOnTheField(Vec2(Find("upper").Position()) + Vec2(250, 0)));
    Drive("wait 10\nexpect not control lower");
    // Ten seconds with the hole in reach do not count against the step; only the cover starts the
    // clock.
    EXPECT_TRUE(taught.IsRunning());
    Find("cover").SetActive(true);
    Drive("wait 4\nexpect log \"nothing could be tapped\"\ntap lower");
    ASSERT_TRUE(taught.IsCompleted());
    EXPECT_FALSE(taught.Result());
}

TEST_F(TutorialOverlayTest, AStepThatCanBeAnsweredWaitsForAsLongAsItTakes) {
    Lesson& lesson = Get<Lesson>();
    const TaskOf<bool> taught = lesson.RunSteps(lesson.AskForTap(Find<CommonButton>("upper")));
    // Far longer than the limit for an unreachable control, yet the step waits on, because the
    // button could be tapped all along.
    Drive("wait 30\nexpect not control lower\ntap upper\ntap lower");
    ASSERT_TRUE(taught.IsCompleted());
    EXPECT_TRUE(taught.Result());
}

} // namespace
} // namespace Velkor
