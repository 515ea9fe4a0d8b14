/*
 * Takes start-up through one coroutine in a fixed order: remote settings, level, five services,
 * store controllers, entry scene. The settings and the level are awaited without a time limit,
 * because what follows is built on them. The services get a bounded wait each, so one that never
 * reports ready cannot hold up the launch for good.
 */
#include "App/EntrySceneLauncher.h"
#include "Engine/Core/Version.h"
#include "Engine/UI/Label.h"
#include "Game/Core/RemoteConfig/RemoteConfigManager.h"
#include "Game/Meta/LevelSystem/LevelLoader.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Meta/Purchasing/StoreProductsController.h"
#include "Game/Services/Advertisement/AdsManager.h"
#include "Game/Services/Advertisement/AudioAds/AudioAdController.h"
#include "Game/Services/Analytics/AttributionManager.h"
#include "Game/Services/Analytics/ProgressionAnalytics.h"
#include "Game/Services/Analytics/SocialSdkManager.h"
#include "Game/Services/Purchasing/IPurchaser.h"

namespace Velkor {

/// Runs the loading scene: waits for what the game needs, then hands over to the first real scene.
class Bootstrapper : public Component {
public:
    Ref<Label> versionLabel;
    FIELDS(versionLabel)

private:
    /// A service that takes longer is passed over, and the game runs without it.
    static constexpr float ServiceTimeoutSeconds = 12;

    void HandleStarted() override {
        Time::SetScale(1);
        Runtime::Current().keepsScreenAwake = true;
        versionLabel->SetText(std::string(ApplicationVersion()));
        // The task is not awaited: this handler returns while the loading goes on over later
        // frames.
        WaitForDependencies();
    }

    // The lambda keeps only a reference, so the service must live as long as the wait does.
    Task WhenInitialized(const auto& service) {
        return Until(*this, [&service] { return service.Initialized(); });
    }

    Task WaitForDependencies() {
        // These waits are set up before the first `co_await`, so the time spent on settings and
        // level also counts towards the services.
        const Task services[] = {WhenInitialized(*_socialSdkManager), WhenInitialized(*_adsManager),
                                 WhenInitialized(*_purchasingManager), WhenInitialized(*_attributionManager),
                                 WhenInitialized(*_progressionAnalyticsInitializer)};
        co_await WhenInitialized(*_remoteConfigManager);
        co_await _levelLoader->LoadLevel();
        // The waits are taken in turn, each with a delay of its own: five silent services cost 5 x
        // 12 = 60 seconds after the level has loaded.
        for (const Task& service : services)
            co_await WhenAny(service, Delay(ServiceTimeoutSeconds));

        // Also reached when a service has timed out, so nothing from here on may assume that the
        // ads or purchasing manager is initialized.
        _audioAdController->Initialize();
        _productsController->Initialize();
        _purchasableController->FetchProducts();
        Log::Info("All loaded!");
        StartGame();
    }

    void StartGame() { _entrySceneLauncher->Launch(); }

    Injected<AdsManager> _adsManager{this};
    Injected<LevelLoader> _levelLoader{this};
    Injected<SocialSdkManager> _socialSdkManager{this};
    Injected<IPurchasingManager> _purchasingManager{this};
    Injected<AudioAdController> _audioAdController{this};
    Injected<RemoteConfigManager> _remoteConfigManager{this};
    Injected<StoreProductsController> _productsController{this};
    Injected<PurchasableController> _purchasableController{this};
    Injected<AttributionManager> _attributionManager{this};
    Injected<ProgressionAnalyticsInitializer> _progressionAnalyticsInitializer{this};
    Injected<EntrySceneLauncher> _entrySceneLauncher{this};
};

REGISTER_COMPONENT(Bootstrapper)

} // namespace Velkor
