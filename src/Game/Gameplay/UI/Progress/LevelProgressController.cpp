/*
 * Watches the stage's earnings for two purposes: a subscription detects that the target is
 * reached, and the tick refreshes the readout from the saved level data.
 */
#include "Game/Gameplay/UI/Progress/LevelProgressController.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/SessionDatabase.h"

namespace Velkor::Gameplay {

void LevelProgressController::Initialize() {
    // The number and the target are set before the subscription, whose callback uses both.
    _currentLevelNumber = _levelDataProcessor.Data().currentLevel;
    _target = _currentLevel.LevelSettings().targetMoney;
    _sessionDatabase.LevelProgress().Subscribe(*this, [this](LargeNumber earned) {
        // The flag is exchanged only once the target is met, so earlier changes leave it false and
        // later ones cannot announce again.
        if (earned >= _target && !std::exchange(_isComplete, true))
            OnStageComplete();
    });
}

void LevelProgressController::Tick() {
    const LargeNumber earned = _levelDataProcessor.Data().levelBlobsProgress;
    // The optional starts empty, so the first tick shows even a progress of zero.
    if (std::exchange(_shownProgress, earned) == earned)
        return;
    ShowProgress(earned, _target);
}

void LevelProgressController::OnStageComplete() {
    _signalBus.Fire(StageCompleteSignal{_currentLevelNumber});
    // A stage finished in an earlier scene stops here, after the general signal but before the
    // first-time one.
    if (_levelDataProcessor.Data().isLevelComplete)
        return;
    _signalBus.Fire(StageCompleteFirstTimeSignal{_currentLevelNumber});
    _levelDataProcessor.MarkLevelAsCompleted();
    _levelDataProcessor.Process();
}

} // namespace Velkor::Gameplay
