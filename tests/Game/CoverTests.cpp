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
    Drive("expect not control upper\nwait 0.33\nexpect text \"Loading...\"");
    EXPECT_EQ(Find("backgroundTransform").AnchoredPosition().y, 0);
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
    EXPECT_EQ(Find("Cloud").AnchoredPosition(), closed);
    Open(TwoButtons);
    Get<ICloudTransition>().Hide();
    Drive("wait 1.25\nexpect not control upper\nwait 0.15\ntap upper");
}

struct Lesson : TutorialFlow {
    void Initialize() override {}
    using TutorialFlow::_overlay;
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
    EXPECT_FALSE(Services().TryResolve<TutorialOverlay>());
    overlay->FocusOnItem(Find("upper"));
    Drive("tap upper\nexpect not control lower");
    overlay->HighlightItem(Find("lower"));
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
    Drive("tap actionButton");
    EXPECT_TRUE(click.IsCompleted());

    Open(TwoButtons);
    Drive("tap lower\nexpect not control actionButton\nexpect not text \"Look here\"\nwait 0.5");
    EXPECT_EQ(overlay->backdropImage->Alpha(), 0);
}

} // namespace
} // namespace Velkor
