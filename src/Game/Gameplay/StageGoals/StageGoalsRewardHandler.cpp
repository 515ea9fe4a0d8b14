/*
 * Collects the rewards of the goals that are ready, marks them claimed, pays the sum once and then
 * has both records processed. Rewards of 100 and 150 blobs pay 250, or 500 when multiplied.
 */
#include "Game/Gameplay/StageGoals/StageGoalsRewardHandler.h"

#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/RewardPayer.h"
#include "Game/Gameplay/StageGoals/StageGoal.h"

namespace Velkor {

void StageGoalsRewardHandler::ClaimRewards(bool isMultiple) {
    LargeNumber blobs, gold;
    for (StageGoal* goal : _goals) {
        if (!goal->IsReadyToClaim())
            continue;
        // Marked before the signal, since the views read the claim state again when it arrives.
        goal->MarkRewardClaimed();
        blobs += goal->BlobsReward();
        gold += goal->GoldReward();
        _signalBus.Fire(StageGoalRewardClaimSignal{goal->GoalIndex()});
    }

    const int multiplier = isMultiple ? 2 : 1;
    _rewardPayer.PayBlobs(blobs * multiplier);
    _rewardPayer.PayGold(gold * multiplier);
    _levelDataProcessor.Process();
    _playerDataProcessor.Process();
}

} // namespace Velkor
