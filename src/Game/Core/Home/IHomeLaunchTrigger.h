#pragma once

#include "Engine/Core/Event.h"

namespace Velkor {

/// Lowest first.
namespace HomeLaunchPriority {

inline constexpr int SeasonIntroduction = -106;
inline constexpr int SeasonEnd = -105;
inline constexpr int CardUnlock = -104;
inline constexpr int PackAutoOpen = -103;
inline constexpr int StrongholdEntryTutorial = -102;
inline constexpr int PlayerUpgradeTutorial = -101;
inline constexpr int CardUpgradeTutorial = -100;
inline constexpr int VipDailyReward = -99;
inline constexpr int FlashDeals = -98;
inline constexpr int ProductPopup = -97;
inline constexpr int ZombieEvent = -96;

} // namespace HomeLaunchPriority

struct HomeLaunchTriggerAttribute {
    int Priority = 0;
    /// Whether it still runs once another trigger has shown something in this visit.
    bool QueueAfterCurrent = true;
};

/// Something that may show itself when the home screen opens.
class IHomeLaunchTrigger {
public:
    virtual ~IHomeLaunchTrigger() = default;

    /// True when it is now showing something, and will raise `OnHomeLaunchComplete` when that is dismissed.
    virtual bool TryLaunch() = 0;
    virtual HomeLaunchTriggerAttribute LaunchAttribute() const { return {0, false}; }

    Event<> OnHomeLaunchComplete;
};

} // namespace Velkor
