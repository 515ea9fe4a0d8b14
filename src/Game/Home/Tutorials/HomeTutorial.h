#pragma once

#include "Game/Core/Home/IHomeLaunchTrigger.h"
#include "Game/Home/Tabs/TabButtons.h"
#include "Game/Widgets/TutorialSystem/TutorialFlow.h"

namespace Velkor {

/// A tutorial that waits for its turn among the home screen's start-up popups.
class HomeTutorial : public TutorialFlow, public IHomeLaunchTrigger {
public:
    void Initialize() override {}

    bool TryLaunch() override {
        if (!IsDue())
            return false;
        Run();
        return true;
    }

protected:
    void Say(std::string_view text, float height) {
        _overlay.SetInfoLabel(text);
        _overlay.SetInfoLabelPosition(height);
    }

    /// A tab stands on the screen's edge, where the cursor would be out of sight.
    void FocusOnTab(TabButtonBase& tab) { _overlay.FocusOnItem(tab, {0, tab.Rectangle().Size().y * 0.6f}); }

    /// Lets the player see what the last tap did, with the screen clear and deaf.
    Task Pause() {
        _overlay.CancelFocus();
        _overlay.ToggleTouch(false);
        co_await Delay(1);
        _overlay.ToggleTouch(true);
    }

private:
    virtual bool IsDue() const = 0;
    virtual Task Teach() = 0;
    /// Gives the screen back as it was, when the steps were ended before their last.
    virtual void LetGo() {}
    /// Its last step takes the player to another scene, before which nothing else may show.
    virtual bool LeavesHome() const { return false; }

    Task Run() {
        const bool isTaught = co_await RunSteps(Teach());
        if (!isTaught)
            LetGo();
        if (!isTaught || !LeavesHome())
            OnHomeLaunchComplete.Raise();
    }
};

} // namespace Velkor
