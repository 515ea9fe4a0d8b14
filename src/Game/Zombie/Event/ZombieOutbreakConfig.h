#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

/// What clearing one of the event's stages pays.
struct EventReward {
    int gold = 0;
    int skipads = 0;
    /// Hours of the double gate: 0 for none, below 0 for good.
    float gatex2 = 0;
    /// Hours of double earnings: 0 for none, below 0 for good.
    float doubleEarnings = 0;
    FIELDS_SNAKE_CASE(gold, skipads, gatex2, doubleEarnings)
};

/// The remote record "zombie_event_data": one run of the event. Until it is read every field is empty, and the
/// event is hidden.
struct ZombieOutbreakConfig {
    static constexpr int RewardCount = 3;

    std::string eventId;
    /// The stages, counted from 1, from which the event is shown and from which it can be joined.
    int revealStage = 0;
    int unlockStage = 0;
    /// In days.
    int duration = 0;
    /// One for each stage of the event.
    std::vector<EventReward> completionRewards;
    uint64_t startDate = 0;
    /// In minutes, after a lost stage.
    int repairDuration = 0;
    FIELDS_SNAKE_CASE(eventId, revealStage, unlockStage, duration, completionRewards, startDate, repairDuration)

    void Check() const;
};

} // namespace Velkor
