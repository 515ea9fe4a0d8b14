/*
 * Runs popups, alerts, toasts and pages in the test kit: Open lays out a scene, Get or Find
 * reaches the presenter or view, and Drive plays a script of waits, taps and expectations. The
 * waits are set to fall before, during or after an animation, so changing a duration in the
 * templates can upset them.
 */
#include "Game/Toolkit/Popups/AlertPopupPresenter.h"
#include "Game/Toolkit/Popups/IToastPresenter.h"
#include "Game/Toolkit/Views/HomeScreenView.h"
#include "Support/KitTest.h"

namespace Velkor {
namespace {

using PopupTest = KitTest;

TEST_F(PopupTest, EveryKindOpensAndClosesWhileTheGameIsPaused) {
    for (const char* variant : {R"(appear="FromBottom">)", R"(appear="FromCenter">)", R"(appear="FromFade">)",
                                R"(><popupSettings popup="" backdrop="backdrop" useUnscaledTime="true"/>)"}) {
        SCOPED_TRACE(variant);
        Open(fmt::format(R"(<Object template="UI/Popup" name="box" {}</Object>)", variant));
        auto& popup = Find<PopupView>("box");
        std::string toggles;
        popup.OnToggle.Subscribe(owner, [&](bool shown) { toggles += shown ? '+' : '-'; });
        // With the scale at 0 scaled time stands still, so the popup can open and close only on
        // unscaled time.
        Time::SetScale(0);
        for (int round = 0; round < 2; ++round) {
            popup.Show();
            Drive("wait 0.6\ntap closeButton");
            popup.Hide();
            // A Show that comes while the popup is hiding is ignored: it ends inactive, and the
            // toggles hold no extra plus.
            popup.Show();
            Drive("wait 0.6");
            EXPECT_FALSE(popup.Object().IsActive());
        }
        EXPECT_EQ(toggles, "+-+-");
    }
}

TEST_F(PopupTest, AScenesPopupsGoWithItAndTheProjectsStay) {
    Open(R"(<Object template="UI/PopupLayer"/>)");
    const Ref<PopupView> ofScene = Get<IPopupPresenter>().ShowPopup("UI/Popup");
    const Ref<PopupView> ofProject = Get<AlertPopupPresenter>().ShowPopup("UI/Popup");
    // Opening another scene destroys the first popup, which empties its Ref, while the second
    // lives with the project and has to be closed.
    Open("");
    EXPECT_FALSE(ofScene);
    ofProject->popupSettings.destroyOnHide = true;
    Drive("wait 0.5\ntap closeButton\nwait 0.5");
    EXPECT_FALSE(ofProject);
}

TEST_F(PopupTest, AnAlertThatComesWhileTheLastIsHidingIsShown) {
    Open("");
    auto& alerts = Get<IAlertPresenter>();
    alerts.ShowAlert({"Purchasing", "Please wait", true});
    Drive("wait 0.5\nexpect text \"Please wait\"\nexpect not control continueButton");
    alerts.DismissAlert();
    // This falls in the middle of the hide, whose end must not take the next alert away with it.
    Drive("wait 0.1");
    alerts.ShowAlert("Sorry", "It failed");
    Drive("wait 1\nexpect text \"It failed\"\ntap continueButton\nwait 0.5\nexpect not text \"It failed\"");
}

TEST_F(PopupTest, ANewToastOutlastsTheOneItReplaces) {
    Open(R"(<Object template="UI/Toast"/>)");
    Get<IToastPresenter>().ShowMessage("First", 1);
    Drive("wait 0.8");
    Get<IToastPresenter>().ShowMessage("Second", 1);
    // By now 1.7 s have passed since the first toast, whose own end at 1 s must not hide the
    // second; that one still has 0.1 s to go.
    Drive("wait 0.9\nexpect text \"Second\"");
    EXPECT_EQ(Find("viewTransform").AnchoredPosition().y, 400);
    Get<IToastPresenter>().ShowMessage("Third", 0);
    Drive("wait 0.5\nexpect not text \"Third\"");
    EXPECT_EQ(Find("viewTransform").AnchoredPosition().y, 500);
}

TEST_F(PopupTest, APagePopsItsPartsInTurnAndDeactivatesAfterItsExit) {
    Open(
        R"(<Object template="UI/Page" name="page" title="Goals"><Object template="UI/Button" name="claim"/></Object>)");
    auto& page = Find<HomeScreenView>("page");
    // The second round shows that hiding leaves the parts ready to pop in again from scale 0.
    for (int round = 0; round < 2; ++round) {
        const Task shown = page.Show(0.5f);
        Drive("wait 0.4");
        EXPECT_FALSE(page.Object().IsActive());
        // At 0.62 s the delay of 0.5 s is over and the title has begun to grow, while the content
        // still waits its turn.
        Drive("wait 0.22");
        EXPECT_GT(Find("titleLabel").LocalScale().x, 0);
        EXPECT_EQ(Find("content").LocalScale().x, 0);
        Drive("wait 0.5\ntap claim");
        EXPECT_TRUE(shown.IsCompleted());

        const Task hidden = page.Hide();
        // The button stops answering as soon as the exit begins, well before the page is
        // deactivated at its end.
        Drive("wait 0.1\nexpect not control claim\nwait 0.3");
        EXPECT_TRUE(hidden.IsRunning());
        Drive("wait 0.3");
        EXPECT_TRUE(hidden.IsCompleted() && !page.Object().IsActive());
    }
}

} // namespace
} // namespace Velkor
