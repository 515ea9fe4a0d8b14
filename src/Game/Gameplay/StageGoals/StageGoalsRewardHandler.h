#pragma once

#include "Engine/Inject/Container.h"

namespace Velkor {

class LevelDataProcessor;
class PlayerDataProcessor;
class RewardPayer;
class StageGoal;

class StageGoalsRewardHandler final : public Service {
public:
    /// Pays every goal that is done and unclaimed; twice over when `isMultiple`.
    void ClaimRewards(bool isMultiple);

private:
    std::vector<StageGoal*> _goals = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    RewardPayer& _rewardPayer = Inject();
    SignalBus& _signalBus = Inject();
};

} // namespace Velkor
