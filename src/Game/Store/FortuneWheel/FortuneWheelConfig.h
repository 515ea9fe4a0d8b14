#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor::FortuneWheel {

/// What a slot grants. The order is that of the picture list in the wheel's settings.
enum class RewardType { Gold, SkipAds, GateX2, DoubleBlobs, CommonPack, EpicPack, LegendaryPack, Bricks };

/// How the remote settings spell each kind.
inline constexpr std::array<std::string_view, 8> RewardTypeTexts = {
    "gold", "skipads", "gateX2", "doubleblobs", "pack_common", "pack_epic", "pack_legendary", "bricks"};

struct FortuneWheelReward {
    RewardType Type = RewardType::Gold;
    float Weight = 0;
    /// Minutes for the two bonuses.
    int Amount = 0;

    /// Held within an int, as a remote amount may be anything.
    FortuneWheelReward MultiplyAmount(int multiplier) const {
        return {Type, Weight, ClampTo<int>(static_cast<double>(Amount) * multiplier)};
    }
    bool operator==(const FortuneWheelReward&) const = default;

    void Describe(auto& fields) {
        fields.Add("Type", Type);
        fields.Add("Weight", Weight);
        fields.Add("Amount", Amount);
    }
};

struct FortuneWheelRewardPool {
    int StageRequirement = 0;
    std::vector<FortuneWheelReward> Rewards;

    void Describe(auto& fields) {
        fields.Add("stage_requirement", StageRequirement);
        fields.Add("rewards", Rewards);
    }
};

struct FortuneWheelConfig {
    static constexpr int SlotCount = 6;

    int MinStage = 0;
    std::vector<FortuneWheelRewardPool> RewardPool;

    /// The pool of the highest requirement that the stage meets, the first of equals; null when none is met.
    const FortuneWheelRewardPool* FindPool(int stage) const;
    void Check() const;

    void Describe(auto& fields) {
        fields.Add("min_stage", MinStage);
        fields.Add("reward_pool", RewardPool);
    }
};

} // namespace Velkor::FortuneWheel

namespace Velkor {

template <>
struct FieldCodec<FortuneWheel::RewardType> {
    static void Read(FortuneWheel::RewardType& value, const Json& json, Reader& reader);
    static Json Write(FortuneWheel::RewardType value);
};

} // namespace Velkor
