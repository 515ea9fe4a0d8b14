/*
 * Picks the wheel's reward pool for a stage, checks the configured amounts and translates reward
 * kinds between JSON and RewardType. The text table is indexed by the enum's value, so the two
 * must keep the same order.
 */
#include "Game/Store/FortuneWheel/FortuneWheelConfig.h"

#include "Game/Core/RemoteConfig/IRemoteConfig.h"

namespace Velkor::FortuneWheel {

const FortuneWheelRewardPool* FortuneWheelConfig::FindPool(int stage) const {
    const FortuneWheelRewardPool* best = nullptr;
    // Pools may come in any order: requirements 20, 1 and 10 give the pool of 10 for stage 15. The
    // result points into RewardPool, so it must not outlive the config.
    for (const FortuneWheelRewardPool& pool : RewardPool)
        if (pool.StageRequirement <= stage && (!best || pool.StageRequirement > best->StageRequirement))
            best = &pool;
    return best;
}

void FortuneWheelConfig::Check() const {
    for (const FortuneWheelRewardPool& pool : RewardPool)
        for (const FortuneWheelReward& reward : pool.Rewards) {
            RequireAmount(reward.Weight, "a reward's Weight");
            RequireAmount(reward.Amount, "a reward's Amount");
        }
}

} // namespace Velkor::FortuneWheel

namespace Velkor {

using FortuneWheel::RewardType;
using FortuneWheel::RewardTypeTexts;

void FieldCodec<RewardType>::Read(RewardType& value, const Json& json, Reader& reader) {
    if (const auto* text = json.If<std::string>())
        for (size_t index = 0; index < RewardTypeTexts.size(); ++index)
            if (EqualsIgnoringCase(RewardTypeTexts[index], *text)) {
                value = static_cast<RewardType>(index);
                return;
            }
    // Content may also name the kind as the code does.
    value = static_cast<RewardType>(Detail::ReadEnum(json, reader, EnumNames<RewardType>));
    // Keeps Write's table lookup in range: with eight texts, 8 fails, and so does -1, which the
    // cast turns into a huge number.
    if (static_cast<size_t>(value) >= RewardTypeTexts.size())
        reader.Fail(fmt::format("{} is no reward", static_cast<int>(value)));
}

Json FieldCodec<RewardType>::Write(RewardType value) {
    return std::string(RewardTypeTexts[static_cast<size_t>(value)]);
}

} // namespace Velkor
