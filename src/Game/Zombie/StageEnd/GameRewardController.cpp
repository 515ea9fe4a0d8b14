#include "Game/Zombie/StageEnd/GameRewardController.h"

#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Gameplay/SessionDatabase.h"

namespace Velkor::ZombieOutbreak {

void GameRewardController::Initialize() {
    // The completion claims its end before it is announced; a failure is announced by the base, so it claims here.
    _signalBus.Subscribe<ZombieStageFailedSignal>(*this, [this] { TryEnd(StageOutcome::Failed); });
}

bool GameRewardController::TryEnd(StageOutcome outcome) {
    if (IsStageOver() || outcome == StageOutcome::Playing)
        return false;
    _outcome = outcome;
    PayReward();
    return true;
}

int GameRewardController::GetGoldReward() const {
    return IsStageOver() ? _paidGold : CurrentGoldReward();
}

int GameRewardController::CurrentGoldReward() const {
    const int stage = _zombieDataProcessor.Data().currentStage;
    return IdleUtils::ZombieEvent::GetGoldReward(stage, _sessionDatabase.LevelProgress().Value()).ToInt();
}

void GameRewardController::PayReward() {
    const int gold = _paidGold = CurrentGoldReward();
    // The counter holds the gold back until the coins of the end popup land on it.
    _goldCurrencyController.SetMinusAmount(gold);
    ZombieOutbreakData& event = _zombieDataProcessor.Data();
    event.totalGoldCollected += gold;
    event.totalMeatCollected += _sessionDatabase.Blobs().Value();
    _playerDataProcessor.AddGold(gold);
    _playerDataProcessor.Process();
    _zombieDataProcessor.Process();
}

} // namespace Velkor::ZombieOutbreak
