/*
 * Binds the analytics services into the container, in four installers that can be called
 * separately but whose classes depend on each other. AnalyticsController needs the progression
 * logger from the second installer, and AttributionUserPropertyHandler in the third needs
 * AnalyticsServiceManager from the first.
 */
#include "Game/Services/Analytics/AnalyticsInstallers.h"

#include "Engine/Engine.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Services/Analytics/AnalyticsController.h"
#include "Game/Services/Analytics/AnalyticsEventsLogger.h"
#include "Game/Services/Analytics/AnalyticsServiceManager.h"
#include "Game/Services/Analytics/AttributionAdImpressionHandler.h"
#include "Game/Services/Analytics/AttributionManager.h"
#include "Game/Services/Analytics/AttributionStageHandlers.h"
#include "Game/Services/Analytics/EventLogStorage.h"
#include "Game/Services/Analytics/ProgressionAnalytics.h"
#include "Game/Services/Analytics/PurchaseRevenueLogger.h"
#include "Game/Services/Analytics/SocialSdkManager.h"

namespace Velkor {

void AnalyticsServiceInstaller::Install(Container& container) {
    container.Bind<InstallSourceValidator>();
    container.Bind<EventLogStorage>();
    container.Bind<AnalyticsServiceManager>();
    container.Bind<AnalyticsController>().As<IAnalyticsLogger>();
    // Also bound to its interfaces, so code that asks for IGameEventLogger gets this logger.
    container.Bind<AnalyticsEventsLogger>().As<IGameEventLogger, IAdvancedEventsLogger>();

    // The analytics listen for these whether or not the game has the event installed.
    container.DeclareSignals<ZombieEventJoinSignal, ZombieStageStartSignal, ZombieStageFailedSignal,
                             ZombieStageCompleteSignal>();
}

void ProgressionAnalyticsInstaller::Install(Container& container) {
    container.Bind<ProgressionAnalyticsInitializer>();
    // Bound under its own type only; a second binding to IGameEventLogger would compete with the
    // app logger's.
    container.Bind<ProgressionEventsLogger>();
    container.Bind<ProgressionAnalyticsStarter>();
    container.Bind<PurchaseRevenueLogger>();
    container.Bind<AbVariantDimensionUpdater>();
}

void AttributionInstaller::Install(Container& container) {
    // The asset is dereferenced and bound as a value, which gives the attribution classes below
    // one set of settings to inject.
    container.BindValue(*Asset<AttributionSettings>(AttributionSettings::Path));
    container.Bind<AttributionManager>();
    container.Bind<AttributionAdImpressionHandler>();
    container.Bind<AttributionLevelCompletionHandler>();
    container.Bind<AttributionStageEventHandler>();
    container.Bind<AttributionUserPropertyHandler>();
    // AttributionManager fires both: the first after it has started the SDK, the second when the
    // SDK reports attribution info.
    container.DeclareSignals<AttributionInitializedSignal, AttributionUpdatedSignal>();
}

void SocialSdkInstaller::Install(Container& container) {
    container.Bind<SocialSdkManager>();
}

} // namespace Velkor
