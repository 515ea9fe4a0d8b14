/*
 * Runs a lesson in two parts, with the saved step telling which part is still due. Run introduces
 * the goals page if the step is 0, then waits for a goal with a reward to claim and leads the
 * player to the claim button. The step is saved after each part, so a later session picks up where
 * the last one got to. The multiply button is hidden for as long as Run lasts, and both ways out
 * of it have to bring the button back.
 */
#include "Engine/Scene/InstallerOf.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Gameplay/StageGoals/StageGoal.h"
#include "Game/Gameplay/StageGoals/View/StageGoalsPageView.h"
#include "Game/Widgets/TutorialSystem/TutorialFlow.h"

namespace Velkor {

/// Shows the goals page when there first is one, and later the first claim, which may be in another stage.
class StageGoalTutorial final : public TutorialFlow {
public:
    struct Settings {
        Ref<CommonButton> stageGoalsButton, claimRewardButton, multiplyRewardButton;
        Ref<SceneObject> goalsView;
        Ref<StageGoalsPageView> stageGoalsPageView;
        FIELDS(stageGoalsButton, claimRewardButton, multiplyRewardButton, goalsView, stageGoalsPageView)
    };

    void Initialize() override {
        // Step 0 runs both parts, step 1 only the claim, and step 2 nothing. Without goals there
        // is nothing to show.
        if (!_goals.empty() && Step() <= Introduced)
            Teach();
    }

private:
    static constexpr int Introduced = 1;
    static constexpr int Claimed = 2;

    /// A goal that pays nothing brings no claim button to point at.
    static bool HasRewardWaiting(const StageGoal* goal) {
        return goal->IsReadyToClaim() && goal->BlobsReward() + goal->GoldReward() > 0;
    }

    Task Teach() {
        // RunSteps gives false when the steps were cut off. Run then doesn't reach its own line
        // that shows the button again.
        if (!co_await RunSteps(Run()))
            _settings.multiplyRewardButton->Object().SetActive(true);
    }

    Task Run() {
        _settings.multiplyRewardButton->Object().SetActive(false);
        if (Step() == 0)
            co_await Introduce();
        // May wait for a long time, or not at all if a reward is already there.
        co_await Until(*this, [this] { return std::ranges::any_of(_goals, HasRewardWaiting); });
        co_await TeachClaiming();
        _settings.multiplyRewardButton->Object().SetActive(true);
        SaveStep(Claimed);
    }

    Task Introduce() {
        _overlay.ToggleActionButton(false);
        _overlay.SetInfoLabelPosition(-100);
        co_await AskToOpenPage("Stage challenges are unlocked!\n\nTap to open");
        co_await Pause();

        _overlay.HighlightItem(_settings.goalsView);
        _overlay.SetInfoLabel("Beat the challenges to earn rewards!");
        _overlay.SetInfoLabelPosition(-200);
        _overlay.ToggleActionButton(true);
        _overlay.SetActionButtonLabel("CONTINUE");
        co_await _overlay.OnActionButtonClickAsync();

        _overlay.CancelFocus();
        _overlay.ToggleActionButton(false);
        // Saved before the wait for a reward, so that leaving the stage in between doesn't bring
        // the introduction back.
        SaveStep(Introduced);
    }

    Task TeachClaiming() {
        _overlay.ToggleActionButton(false);
        // A page that seemed open may have been on its way out.
        do {
            // An open page skips the request but not the pause. If it has closed by the end of the
            // pause, the loop comes round and asks for a tap, so the claim button is pointed at
            // only on an open page.
            if (!_settings.stageGoalsPageView->IsOpen())
                co_await AskToOpenPage("You have beaten a challenge!\nTap to see your reward");
            co_await Pause();
        } while (!_settings.stageGoalsPageView->IsOpen());

        _overlay.FocusOnItem(_settings.claimRewardButton);
        _overlay.SetInfoLabel("Tap to claim your reward!");
        _overlay.SetInfoLabelPosition(-300);
        co_await _settings.claimRewardButton->WaitForClickAsync();
        _overlay.CancelFocus();
    }

    Task AskToOpenPage(const char* text) {
        _overlay.FocusOnItem(_settings.stageGoalsButton, {30, 0});
        _overlay.SetInfoLabel(text);
        co_await _settings.stageGoalsButton->WaitForClickAsync();
        _overlay.CancelFocus();
    }

    Task Pause() {
        // Touch is off for 1.5 seconds, which keeps stray taps from the page while it opens or
        // closes.
        _overlay.ToggleTouch(false);
        co_await Delay(1.5f);
        _overlay.ToggleTouch(true);
    }

    int Step() const { return _tutorialDataProcessor.Data().stageChallengeTutorialStep; }

    void SaveStep(int step) {
        _tutorialDataProcessor.Data().stageChallengeTutorialStep = step;
        _tutorialDataProcessor.Process();
    }

    const Settings& _settings = Inject();
    TutorialDataProcessor& _tutorialDataProcessor = Inject();
    // Plain pointers: the goals belong to someone else and must outlive this tutorial.
    std::vector<StageGoal*> _goals = Inject();
};

using StageGoalTutorialInstaller = InstallerOf<StageGoalTutorial, ITutorial>;
REGISTER_COMPONENT(StageGoalTutorialInstaller)

} // namespace Velkor
