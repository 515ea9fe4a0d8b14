#pragma once

#include "Engine/Engine.h"
#include "Game/Core/LevelSystem/LevelData.h"

namespace Velkor {

class CommonButton;
class EventSystem;
class IAdTimerManager;
class IAdvancedEventsLogger;
class IBrickBoostStat;
class ILevelController;
class ILevelRegistry;
class NextStageTransition;
class PlayerDataProcessor;
class RewardedAdsController;
class StageCompleteView;

/// The end of a stage: shows its rewards, multiplies them for an ad, grants them and moves on. It is initialised after
/// the skills, whose brick boost it reads, and before the progress, which may complete the stage at once.
class StageCompletePresenter final : public Service {
public:
    struct Settings {
        /// The one on the heads-up display, which opens the screen again.
        Ref<CommonButton> nextStageButton;
        Ref<StageCompleteView> stageCompleteView;
        FIELDS(nextStageButton, stageCompleteView)
    };

    /// Multiplying or moving on: nothing else may leave the level.
    bool IsBusy() const { return _state != State::Idle; }
    /// From its opening until the player closes it for later.
    bool IsShown() const { return _isShown; }

private:
    enum class State { Idle, WaitingForAd, Counting, Leaving };

    void Initialize() override;
    void ReadRewards();
    void OnStageCompleteFirstTime();
    void ShowStageCompleteView();
    void HideStageCompleteView();
    Task StartMultiplyFlow();
    void OnAdResult(bool isRewarded, float multiplier);
    void LogAdWatched(float multiplier);
    Task MultiplyAndNextStage(float multiplier);
    void EnterNextStage();
    void ToggleAdTimers(bool value);

    const Settings& _settings = Inject();
    SignalBus& _signalBus = Inject();
    Ref<EventSystem> _eventSystem = Inject();
    ILevelRegistry& _levelRegistry = Inject();
    ILevelController& _levelController = Inject();
    IBrickBoostStat& _brickBoostStat = Inject();
    IAdvancedEventsLogger& _advancedEventsLogger = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    RewardedAdsController& _rewardedAdsController = Inject();
    NextStageTransition& _transition = Inject();
    IAdTimerManager* _adTimerManager = Inject();

    State _state = State::Idle;
    bool _isShown = false;
    int _goldReward = 0;
    int _bricksReward = 0;
    LevelPackRewards _packRewards;
};

} // namespace Velkor
