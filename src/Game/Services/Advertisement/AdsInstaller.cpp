/*
 * Binds the advertising services into the container and holds two small classes that steer them.
 * One passes pause and delay requests on to the interstitial and audio icon timers, and the other
 * reacts to scene changes by switching the banner and the audio icon timer. Both need
 * AudioIconAdController, which AudioAdsInstaller binds, so the two installers belong together.
 */
#include "Engine/Engine.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Services/Advertisement/AdImpressionWatcher.h"
#include "Game/Services/Advertisement/AdsManager.h"
#include "Game/Services/Advertisement/AudioAds/AudioIconAdController.h"
#include "Game/Services/Advertisement/BannerAdsController.h"
#include "Game/Services/Advertisement/GraceController.h"
#include "Game/Services/Advertisement/IAdTimerManager.h"
#include "Game/Services/Advertisement/InterstitialAdsController.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"

namespace Velkor {

class AdTimerManager : public IAdTimerManager {
public:
    // The delay only ever raises the time left: 2 seconds become 5, while 40 stay 40.
    void SoftDelayTimer() override { _interstitialAdsController.SoftDelayTimer(SoftDelaySeconds); }

    // Both timers take true as "run" and store the opposite as their paused flag. A later scene
    // change sets the flags again, whatever was asked for here.
    void ToggleTimer(bool value) override {
        _interstitialAdsController.ToggleTimer(value);
        _audioIconAdController.ToggleTimer(value);
    }

private:
    static constexpr float SoftDelaySeconds = 5;

    AudioIconAdController& _audioIconAdController = Inject();
    InterstitialAdsController& _interstitialAdsController = Inject();
};

/// Switches the banner and the audio icon's timer with the scene. The interstitial countdown does so itself.
class AdsLifecycleController : public Service {
    void Initialize() override {
        _signalBus.Subscribe<SceneChangeSignal>(*this, &AdsLifecycleController::OnSceneChange);
    }

    void OnSceneChange(const SceneChangeSignal& signal) {
        // Any scene other than Home and the two level scenes leaves the banner as it was.
        if (signal.Scene == GameScene::Home)
            _bannerAdsController.HideBanner();
        else if (signal.Scene == GameScene::Game || signal.Scene == GameScene::ZombieGameplay)
            _bannerAdsController.ShowBanner();
        // The audio icon's timer runs in Game alone. ZombieGameplay pauses it, although the banner
        // and the interstitial countdown are active there.
        _audioIconAdController.ToggleTimer(signal.Scene == GameScene::Game);
    }

    SignalBus& _signalBus = Inject();
    BannerAdsController& _bannerAdsController = Inject();
    AudioIconAdController& _audioIconAdController = Inject();
};

class AdsInstaller : public Installer {
public:
    AdPlatformConfig androidSettings, iOSSettings;
    FIELDS(androidSettings, iOSSettings)

    const AdPlatformConfig& Config() const { return androidSettings; }

    void InstallBindings(Container& container) override {
        // The controllers ask for the narrow viewer interfaces, and this binding answers for all
        // of them. The config passed along is the one AdsManager injects, and its bidders take
        // their unit ids from it.
        container.Bind<AdsManager>()
            .As<IBannerAdViewer, IInterstitialAdsViewer, IRewardedAdViewer, IAdConsentHandler>()
            .With(Config());
        // These are the signals of the ad services; AdsManager, for one, fires several of them
        // once the SDK is up.
        container.DeclareSignals<AdsInitializedSignal, AdRevenuePaidSignal, RewardedAdShownSignal,
                                 AdRewardReceivedSignal, InterstitialAdShownSignal, RewardedAdShownAnalyticsSignal,
                                 InterstitialAdShownAnalyticsSignal>();

        container.Bind<BannerAdsController>();
        container.Bind<RewardedAdsController>();
        container.Bind<InterstitialAdsController>();
        container.Bind<AdImpressionWatcher>();
        container.Bind<GraceController>().As<IGracePeriod>();
        container.Bind<AdTimerManager>().As<IAdTimerManager>();
        container.Bind<AdsLifecycleController>();
    }
};

REGISTER_COMPONENT(AdsInstaller)

} // namespace Velkor
