/*
 * Waits for an interstitial, announces its reward, shows it and pays. The handler starts the flow
 * when the controller reports an ad, and the flow passes the amounts back through OnAdBreakReady.
 */
#include "Game/Gameplay/AdBreak/AdBreakHandler.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Services/Advertisement/InterstitialAdsController.h"

namespace Velkor {

constexpr float WarningSeconds = 2;

void AdBreakHandler::Initialize() {
    _interstitialAdsController.OnInterstitialReady.Subscribe(*this, [this] {
        // The callback is tied to this handler, while the flow itself goes on after the level.
        _adBreakFlow.Start({*this, [this](int blobs, int gold) { OnAdBreakReady.Raise(blobs, gold); }});
    });
}

Task AdBreakFlow::Run(Callback<int, int> announce) {
    const int intsWatched = _interstitialAdsController.InterstitialsShown();
    co_await Until(*this, [this] { return _interstitialAdsController.IsInterstitialReady(); });

    const int blobs = _settings.blobRewardAmount;
    // The count was taken before the wait, so one more is the number of the ad about to be shown.
    // The amounts are fixed here, and what is announced is what is paid.
    const int gold = GoldFor(intsWatched + 1);
    announce(blobs, gold);
    co_await Delay(WarningSeconds);

    // The promise is kept even if the ad is called off.
    _interstitialAdsController.ShowInterstitial();
    if (gold > 0) {
        _playerDataProcessor.AddGold(gold);
        _playerDataProcessor.Process();
    }
    _levelDataProcessor.AddBlobs(blobs);
    _levelDataProcessor.Process();
}

int AdBreakFlow::GoldFor(int interstitialNumber) const {
    // With an interval of 3, ads 3, 6 and 9 pay gold. The first test also keeps the remainder from
    // dividing by zero.
    const bool isDue = _settings.goldRewardInterval > 0 && interstitialNumber % _settings.goldRewardInterval == 0;
    // No gold is paid while the current level is 1 or lower.
    return isDue && _levelDataProcessor.Data().currentLevel > 1 ? _settings.goldRewardAmount : 0;
}

class AdBreakInstaller final : public Installer {
    void InstallBindings(Container& container) override { container.Bind<AdBreakHandler>(); }
};

REGISTER_COMPONENT(AdBreakInstaller)

} // namespace Velkor
