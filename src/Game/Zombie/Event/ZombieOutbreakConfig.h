#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

/// What clearing one of the event's stages pays.
struct EventReward {
    int Gold = 0;
    int SkipAds = 0;
    /// Hours of the double gate: 0 for none, below 0 for good.
    float GateX2 = 0;
    /// Hours of double earnings: 0 for none, below 0 for good.
    float DoubleEarnings = 0;

    void Describe(auto& fields) {
        fields.Add("gold", Gold);
        fields.Add("skipads", SkipAds);
        fields.Add("gatex2", GateX2);
        fields.Add("double_earnings", DoubleEarnings);
    }
};

/// The remote record "zombie_event_data": one run of the event. Until it is read every field is empty, and the
/// event is hidden.
struct ZombieOutbreakConfig {
    static constexpr int RewardCount = 3;

    std::string Id;
    /// The stages, counted from 1, from which the event is shown and from which it can be joined.
    int RevealStage = 0;
    int UnlockStage = 0;
    /// In days.
    int Duration = 0;
    /// One for each stage of the event.
    std::vector<EventReward> CompletionRewards;
    uint64_t StartDate = 0;
    /// In minutes, after a lost stage.
    int RepairDuration = 0;

    void Describe(auto& fields) {
        fields.Add("event_id", Id);
        fields.Add("reveal_stage", RevealStage);
        fields.Add("unlock_stage", UnlockStage);
        fields.Add("duration", Duration);
        fields.Add("completion_rewards", CompletionRewards);
        fields.Add("start_date", StartDate);
        fields.Add("repair_duration", RepairDuration);
    }

    void Check() const;
};

} // namespace Velkor
