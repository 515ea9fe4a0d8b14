/*
 * Turns the session's progress into a displayed readout and, once it reaches the target, into a
 * win. The reward controller must accept the end first, because it pays by the current stage
 * number, which is moved on and saved only afterwards.
 */
#include "Game/Zombie/StageEnd/LevelProgressController.h"

#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Zombie/Level/ZombieLevelServices.h"
#include "Game/Zombie/StageEnd/GameRewardController.h"

namespace Velkor::ZombieOutbreak {

void LevelProgressController::Initialize() {
    _target = _levelSettings.targetMoney;
    _sessionDatabase.LevelProgress().Subscribe(*this, &LevelProgressController::OnProgress);
    _signalBus.Fire(ZombieStageStartSignal{_zombieDataProcessor.Data().currentStage});
}

void LevelProgressController::OnProgress(LargeNumber progress) {
    ShowProgress(progress, _target);
    // The flag drops before CompleteStage runs, so later progress is still shown but cannot
    // complete twice.
    if (progress >= _target && std::exchange(_isWatching, false))
        CompleteStage();
}

void LevelProgressController::CompleteStage() {
    // Kills that land after the base fell do not win the stage it lost.
    if (!_rewardController.TryEnd(StageOutcome::Completed))
        return;
    _signalBus.Fire(ZombieStageCompleteSignal{});
    _zombieDataProcessor.NextStage();
    _zombieDataProcessor.Process();
}

} // namespace Velkor::ZombieOutbreak
