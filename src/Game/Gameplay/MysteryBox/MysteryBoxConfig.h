#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Blueprint.h"

namespace Velkor {

/// The remote "mystery_box_config".
struct MysteryBoxConfig {
    struct BlobRewardConfig {
        float MinMultiplier = 0;
        float MaxMultiplier = 0;
        float RewardProgressMultiplier = 0;
        float ProgressPowerBase = 0;
        float ProgressPowerMult = 0;
        float LevelTargetMultiplier = 0;

        void Describe(auto& fields) {
            fields.AddAll("min_mult, max_mult, progress_mult, progress_pow_base, progress_pow_mult, level_target_mult",
                          MinMultiplier, MaxMultiplier, RewardProgressMultiplier, ProgressPowerBase, ProgressPowerMult,
                          LevelTargetMultiplier);
        }
    };

    struct GoldRewardConfig {
        float MinGold = 0;
        float MaxGold = 0;
        float LevelRewardToGoldRate = 0;

        void Describe(auto& fields) {
            fields.AddAll("min_gold, max_gold, level_reward_to_gold_rate", MinGold, MaxGold, LevelRewardToGoldRate);
        }
    };

    /// Seconds of play from the level's start, and from each claim, to the next box.
    float ShowInterval = 0;
    /// The taps that a box may need, by what it holds. With none listed, one tap breaks it.
    std::vector<int> BlobsHitNumbers, GoldHitNumbers, PackHitNumbers;
    /// By the name of a `MysteryBoxRewardConfig`, in place of its own weight.
    OrderedMap<std::string, int> RewardWeightMap;
    BlobRewardConfig BlobConfig;
    GoldRewardConfig GoldConfig;

    void Describe(auto& fields) {
        fields.AddAll("interval, blobs_hit_numbers, gold_hit_numbers, pack_hit_numbers", ShowInterval, BlobsHitNumbers,
                      GoldHitNumbers, PackHitNumbers);
        fields.AddAll("reward_weight_map, blob_reward_config, gold_reward_config", RewardWeightMap, BlobConfig,
                      GoldConfig);
    }
    /// The rewards and the interval; the weights' odd sums have a rule of their own.
    void Check() const;
};

/// One kind of reward, under "MysteryBox/Rewards/".
struct MysteryBoxRewardConfig {
    std::string assetName;
    int weight = 0;
    /// Stands where the box broke.
    Template boxContentTemplate;
    /// A `MysteryRewardView` for the page.
    Template rewardViewTemplate;
    FIELDS(weight, boxContentTemplate, rewardViewTemplate)
};

} // namespace Velkor
