/*
 * Binds the listeners that send events with parameters, keep counts or set user properties, all in
 * one container. They do not refer to one another here: the counting ones and LevelEventsManager
 * meet in the analytics record, where the first write and the second reads.
 */
#include "Game/Services/Analytics/Listeners/AdvancedAnalyticsInstaller.h"

#include "Engine/Inject/Container.h"
#include "Game/Services/Analytics/Listeners/CounterListeners.h"
#include "Game/Services/Analytics/Listeners/EventListeners.h"
#include "Game/Services/Analytics/Listeners/LevelEventsManager.h"
#include "Game/Services/Analytics/Listeners/UserPropertyListeners.h"

namespace Velkor {

void AdvancedAnalyticsInstaller::Install(Container& container) {
    // Leaving out a counting listener still compiles, but the stage summary would then lack what
    // that listener counts.
    container.Bind<LevelEventsManager>();
    container.Bind<PlaytimeAnalyticsListener>();
    container.Bind<PackOpenAnalyticsListener>();
    container.Bind<CardFindAnalyticsListener>();
    container.Bind<PurchasingAnalyticsListener>();
    container.Bind<StageGoalsAnalyticsListener>();
    container.Bind<CardUpgradeAnalyticsListener>();
    container.Bind<RewardedAdsAnalyticsListener>();
    container.Bind<AbilityUsageAnalyticsListener>();
    container.Bind<LevelUpgradesAnalyticsListener>();
    container.Bind<PlayerUpgradesAnalyticsListener>();
    container.Bind<InterstitialAdsAnalyticsListener>();
    container.Bind<StrongholdAnalyticsListener>();
    container.Bind<IAPUserPropertiesListener>();
    container.Bind<LevelUserPropertiesListener>();
    container.Bind<SeasonAnalyticsListener>();
}

} // namespace Velkor
