/*
 * Fills one dependency container with the bindings of the features that last for the whole run.
 * The same container is handed to one feature installer after another, and a few classes are bound
 * to it directly in between. The body itself resolves nothing and keeps no state, so what it
 * settles is which bindings exist and in what sequence. The class is then registered as a
 * component, as nothing here constructs it.
 */
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/EnemySystem/DeathListeners.h"
#include "Game/Core/Preferences/GamePreferences.h"
#include "Game/Core/RemoteConfig/RemoteConfigManager.h"
#include "Game/Core/Scenes/ScenesInstaller.h"
#include "Game/Core/Signals/AppSignalsInstaller.h"
#include "Game/Core/Tools/FrameRateHandler.h"
#include "Game/Core/Vip/VipMembership.h"
#include "Game/Gameplay/AdBreak/AdBreakHandler.h"
#include "Game/Gameplay/UI/StageComplete/NextStageTransition.h"
#include "Game/Meta/CardSystem/CardSystemInstaller.h"
#include "Game/Meta/DailyOffers/DailyOffersController.h"
#include "Game/Meta/LevelSystem/LevelManager.h"
#include "Game/Meta/PackSystem/CardPack.h"
#include "Game/Meta/PlayerSegments/PlayerSegmentsController.h"
#include "Game/Meta/Purchasing/ProductsInstaller.h"
#include "Game/Meta/RemoveAds/RemoveAdsInstaller.h"
#include "Game/Meta/SeasonSystem/SeasonSystemInstaller.h"
#include "Game/Meta/Stronghold/StrongholdSystemInstaller.h"
#include "Game/Meta/UpgradeSystem/UpgradeSystemInstaller.h"
#include "Game/Services/Analytics/AnalyticsInstallers.h"
#include "Game/Services/Analytics/Listeners/AdvancedAnalyticsInstaller.h"
#include "Game/Services/Haptic/VibrationManager.h"
#include "Game/Services/Notifications/NotificationScheduler.h"
#include "Game/Store/FlashDeals/FlashDeals.h"
#include "Game/Store/FortuneWheel/FortuneWheelManager.h"
#include "Game/Store/FreshStart/FreshStartHandler.h"
#include "Game/Toolkit/Registry/UiElementRegistry.h"
#include "Game/Toolkit/Views/ViewInitializableManager.h"
#include "Game/Widgets/Settings/PurchaseRestoreFlow.h"
#include "Game/Zombie/Event/ZombieOutbreakInstallers.h"
#include "Platform/Local/LocalServicesInstaller.h"

namespace Velkor {

/// The features that live for the whole run. Services of equal execution order start in the order bound here.
class AppInstaller : public Installer {
    // A line's place matters only between services whose execution orders tie: with equal orders,
    // what CurrencyInstaller binds starts after what ScenesInstaller binds, and swapping the two
    // lines would swap their start. A differing execution order outweighs the place here.
    void InstallBindings(Container& container) override {
        // Being first, the signals' bindings precede those of every feature below, so on a tie
        // none of those starts ahead of them.
        AppSignalsInstaller::Install(container);
        LocalServicesInstaller::Install(container);
        RemoteConfigInstaller::Install(container);

        LiveOpsInstaller::Install(container);
        RemoveAdsInstaller::Install(container);
        CardSystemInstaller::Install(container);
        UpgradeSystemInstaller::Install(container);
        VipSystemInstaller::Install(container);
        ScenesInstaller::Install(container);
        ProductsInstaller::Install(container);
        CurrencyInstaller::Install(container);
        VibrationInstaller::Install(container);
        PreferencesInstaller::Install(container);
        LevelSystemInstaller::Install(container);
        AbilitySystemInstaller::Install(container);
        PackSystemInstaller::Install(container);
        FreshStartInstaller::Install(container);
        ZombieOutbreakInstaller::Install(container);
        StrongholdSystemInstaller::Install(container);
        DailyOffersInstaller::Install(container);
        FlashDeals::FlashDealsInstaller::Install(container);
        PlayerSegmentsInstaller::Install(container);
        SeasonSystemInstaller::Install(container);
        AdvancedAnalyticsInstaller::Install(container);
        NotificationInstaller::Install(container);

        ViewInitializableManager::Install(container);
        // Bound under its interface, so that users can ask for IUiElementRegistry without knowing
        // the class behind it.
        container.Bind<UiElementRegistry>().As<IUiElementRegistry>().Eager();
        container.Bind<FrameRateHandler>();
        FortuneWheel::FortuneWheelSystemInstaller::Install(container);
        // The step benchmark resolves this type from the scene root's container and counts kills
        // through its OnEnemyKilled, so the type must stay resolvable from there.
        container.Bind<EnemyDeathListener>().Eager();
        container.Bind<EliteDeathListener>().Eager();

        // AdvancedAnalyticsInstaller stands further up, so on equal execution order its services
        // start before those of this group.
        AnalyticsServiceInstaller::Install(container);
        ProgressionAnalyticsInstaller::Install(container);
        AttributionInstaller::Install(container);
        SocialSdkInstaller::Install(container);

        container.Bind<PurchaseRestoreFlow>();
        container.Bind<AdBreakFlow>();
        container.Bind<NextStageTransition>();
    }
};

REGISTER_COMPONENT(AppInstaller)

} // namespace Velkor
