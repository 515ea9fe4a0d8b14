/*
 * Checks the mystery box config and draws the reward for each new box. `Initialize` hands the
 * remote config to the rewards, which gives them the weights that `PickReward` draws by.
 * `GenerateReward` keeps the drawn one as the active reward, which the reward page later shows and
 * grants.
 */
#include "Game/Gameplay/MysteryBox/MysteryRewardHandler.h"

#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxRewards.h"

namespace Velkor {

// The hit number lists are not covered here: the spawner takes an empty one as a single hit.
void MysteryBoxConfig::Check() const {
    RequireAmount(ShowInterval, "interval");
    const BlobRewardConfig& blobs = BlobConfig;
    RequireAmounts(std::array{blobs.MinMultiplier, blobs.MaxMultiplier, blobs.RewardProgressMultiplier,
                              blobs.ProgressPowerBase, blobs.ProgressPowerMult, blobs.LevelTargetMultiplier},
                   "blob_reward_config");
    RequireAmounts(std::array{GoldConfig.MinGold, GoldConfig.MaxGold, GoldConfig.LevelRewardToGoldRate},
                   "gold_reward_config");
}

IMysteryBoxReward* MysteryRewardHandler::GenerateReward() {
    _activeReward = PickReward();
    if (_activeReward) {
        // The amount is settled before the signal goes out, so that its receivers can read it.
        _activeReward->GenerateReward();
        _signalBus.Fire(MysteryRewardGeneratedSignal{_activeReward});
    }
    return _activeReward;
}

void MysteryRewardHandler::Initialize() {
    const auto config = _remoteConfig.GetClass<MysteryBoxConfig>(RemoteConfigKeys::MysteryBoxConfig);
    for (IMysteryBoxReward* reward : _mysteryRewards)
        reward->SetRemoteConfigValue(config);
}

IMysteryBoxReward* MysteryRewardHandler::PickReward() const {
    std::vector<IMysteryBoxReward*> claimable;
    std::ranges::copy_if(_mysteryRewards, std::back_inserter(claimable), &IMysteryBoxReward::CanClaim);
    if (claimable.empty())
        return nullptr;

    float totalWeight = 0;
    for (const IMysteryBoxReward* reward : claimable)
        totalWeight += static_cast<float>(reward->RewardConfig().weight);
    // Weights of 70, 20 and 10 make a total of 100. A draw of 75 leaves 5 after the first and -15
    // after the second, which is therefore picked.
    float draw = Random::Range(0.0f, totalWeight);
    for (IMysteryBoxReward* reward : claimable) {
        draw -= static_cast<float>(reward->RewardConfig().weight);
        if (draw <= 0)
            return reward;
    }
    // Reached when rounding leaves the draw slightly above 0 after the last weight.
    return claimable.back();
}

} // namespace Velkor
