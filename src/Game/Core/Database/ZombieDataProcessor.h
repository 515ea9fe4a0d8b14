#pragma once

#include "Engine/Data/LargeNumberCodec.h"
#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

/// The player's state in the current live event.
struct ZombieOutbreakData {
    static constexpr const char* FileName = "ZombieOutbreak.json";
    /// The stage after the last one.
    static constexpr int FinishedStage = 4;

    int currentStage = 1;
    int baseHealthLevel = 0;
    /// When the repair is done.
    uint64_t baseRepairDate = 0;
    bool isClaimedReward1 = false;
    bool isClaimedReward2 = false;
    bool isClaimedReward3 = false;
    bool eventFinishNoticed = false;
    /// The event that the player joined; null or empty for none.
    std::optional<std::string> eventId;
    LargeNumber totalMeatCollected;
    LargeNumber totalGoldCollected;
    FIELDS(currentStage, baseHealthLevel, baseRepairDate, isClaimedReward1, isClaimedReward2, isClaimedReward3,
           eventFinishNoticed, eventId, totalMeatCollected, totalGoldCollected)
};

class ZombieDataProcessor : public DataProcessor<ZombieOutbreakData> {
public:
    bool CanClaimReward1() { return Data().currentStage > 1 && !Data().isClaimedReward1; }
    bool CanClaimReward2() { return Data().currentStage > 2 && !Data().isClaimedReward2; }
    bool CanClaimReward3() { return Data().currentStage > 3 && !Data().isClaimedReward3; }

    void NextStage() {
        Data().currentStage = std::clamp(Data().currentStage, 0, ZombieOutbreakData::FinishedStage - 1) + 1;
    }
    void SetEventId(std::string id) { Data().eventId = std::move(id); }
    bool HasJoinedEvent() { return Data().eventId && !Data().eventId->empty(); }
    void SetRepairDate(uint64_t date) { Data().baseRepairDate = date; }

    /// Leaves the event. The base is kept for the next one.
    void CleanEventData() {
        ZombieOutbreakData& event = Data();
        event = {.baseHealthLevel = event.baseHealthLevel,
                 .baseRepairDate = event.baseRepairDate,
                 .eventFinishNoticed = event.eventFinishNoticed,
                 .eventId = ""};
    }
};

} // namespace Velkor
