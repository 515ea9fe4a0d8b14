/*
 * Binds the services of the stage goals and connects the goals to the button and the page that
 * show them. The installer creates one goal for each configuration of the current level, and the
 * presenter receives them as a list. From then on, progress and claims lead to `Refresh`, while
 * clicks on the page lead to the reward handler, either directly or by way of a rewarded ad.
 */
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/StageGoals/Goals.h"
#include "Game/Gameplay/StageGoals/StageGoal.h"
#include "Game/Gameplay/StageGoals/StageGoalsController.h"
#include "Game/Gameplay/StageGoals/StageGoalsRewardHandler.h"
#include "Game/Gameplay/StageGoals/View/StageGoalsPageView.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"

namespace Velkor {

class StageGoalsPresenter final : public Service {
public:
    struct Settings {
        Ref<StageGoalsButton> stageGoalsButton;
        Ref<CommonButton> stageGoalsCloseButton;
        Ref<StageGoalsPageView> pageView;
        FIELDS(stageGoalsButton, stageGoalsCloseButton, pageView)
    };

private:
    void Initialize() override {
        // Without goals the button is hidden and nothing is subscribed, so the page cannot be
        // opened from here.
        if (_goals.empty())
            return _settings.stageGoalsButton->Object().SetActive(false);

        _settings.stageGoalsButton->button->OnClickEvent.Subscribe(*this, [this] { _settings.pageView->Show(); });
        _settings.stageGoalsCloseButton->OnClickEvent.Subscribe(*this, [this] { _settings.pageView->Hide(); });
        _settings.pageView->OnClaimClick().Subscribe(*this, [this] { _rewardHandler.ClaimRewards(false); });
        _settings.pageView->OnMultiplyClick().Subscribe(*this, &StageGoalsPresenter::ClaimForAd);

        // The page gets its goals before the subscriptions below, because `Refresh` makes it draw
        // them.
        _settings.pageView->Initialize(_goals);
        for (const StageGoal* goal : _goals)
            goal->Progress().Subscribe(*this, &StageGoalsPresenter::Refresh);
        // A claim does not change a goal's progress, so the rows and the warning icon need this
        // signal to catch up.
        _signalBus.Subscribe<StageGoalRewardClaimSignal>(*this, &StageGoalsPresenter::Refresh);
    }

    void ClaimForAd() {
        _rewardedAdsController.ShowRewardedAd(RewardedAdPlacements::StageGoalMultiply,
                                              {*this, &StageGoalsPresenter::HandleAdResult});
    }

    // Without the reward nothing is claimed, and the goals stay ready for a plain claim or another
    // ad.
    void HandleAdResult(bool earned) {
        if (earned)
            _rewardHandler.ClaimRewards(true);
    }

    // Recounts everything from the goals, so it does not matter which of them changed or how often
    // this runs.
    void Refresh() {
        StageGoalsButton& button = *_settings.stageGoalsButton;
        button.SetProgress(static_cast<int>(std::ranges::count_if(_goals, &StageGoal::IsDone)),
                           static_cast<int>(_goals.size()));
        button.warningIcon->SetActive(std::ranges::any_of(_goals, &StageGoal::IsReadyToClaim));
        _settings.pageView->UpdateView();
    }

    const Settings& _settings = Inject();
    std::vector<StageGoal*> _goals = Inject();
    StageGoalsRewardHandler& _rewardHandler = Inject();
    RewardedAdsController& _rewardedAdsController = Inject();
    SignalBus& _signalBus = Inject();
};

class StageGoalsInstaller final : public Installer {
public:
    StageGoalsPresenter::Settings presenterSettings;
    FIELDS(presenterSettings)

private:
    void InstallBindings(Container& container) override {
        container.Bind<StageGoalsRewardHandler>();
        container.Bind<StageGoalRegistry>();
        container.BindValue(*Asset<StageGoalTexts>(StageGoalTexts::Path));
        container.Bind<StageGoalsController>();
        // The index is the goal's place in the level's list, and also its place in the saved list.
        // It advances for an unknown kind too, so the goals after it still find their own entries.
        for (int index = 0; const StageGoalConfig& config : _currentLevel->Goals())
            BindStageGoal(container, config, index++);
        container.Bind<StageGoalsPresenter>().With(presenterSettings);
    }

    Injected<ICurrentLevel> _currentLevel{this};
};

REGISTER_COMPONENT(StageGoalsInstaller)

} // namespace Velkor
