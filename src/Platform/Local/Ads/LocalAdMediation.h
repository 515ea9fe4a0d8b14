#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Inject/Container.h"
#include "Platform/AdMediation.h"

namespace Velkor {

class LocalServiceLog;
class RectTransform;
class StandInSheet;
class TestAdView;
struct StandInSwitches;

/// Serves test ads from the game's own content. The game stands still behind one, as it does on a phone.
class LocalAdMediation : public Service, public IAdMediation {
public:
    struct Settings {
        /// The length of an ad for a player, and for a script that has said how it ends.
        float adSeconds = 0;
        float scriptedAdSeconds = 0;
        /// What the ads pretend to pay; each load takes the next.
        std::vector<double> revenues;
        bool isInConsentRegion = false;
        FIELDS(adSeconds, scriptedAdSeconds, revenues, isInConsentRegion)
    };

    void Start() override { Connect(); }
    bool IsInitialized() const override { return _isInitialized; }
    IFullScreenAds& Interstitials() override { return _interstitials; }
    IFullScreenAds& RewardedAds() override { return _rewardedAds; }
    IBannerAd& Banner() override { return _banner; }
    bool IsInConsentRegion() const override { return _settings.isInConsentRegion; }
    void ShowConsentFlow(Callback<bool> onCompleted) override { AskForConsent(std::move(onCompleted)); }

private:
    struct FullScreenAds : IFullScreenAds {
        FullScreenAds(LocalAdMediation& mediation, const char* format) : mediation(mediation), format(format) {}

        void Load(const std::string& adUnitId) override { mediation.Load(*this, adUnitId); }
        bool IsReady(const std::string& adUnitId) const override;
        void Show(const std::string& adUnitId) override { mediation.Show(*this, adUnitId); }

        LocalAdMediation& mediation;
        const char* format;
        std::map<std::string, AdInfo> loaded;
    };

    struct BannerAd : IBannerAd {
        void Create(const std::string& id) override { adUnitId = id; }
        void Load() override { isLoaded = true; }
        void Show() override { isWanted = true; }
        void Hide() override { isWanted = false; }
        const Reactive<float>& CoveredHeight() const override { return height; }

        std::string adUnitId;
        bool isLoaded = false, isWanted = false;
        Reactive<float> height;
    };

    void Tick() override;

    Task Connect();
    Task Load(FullScreenAds& ads, std::string adUnitId);
    Task Show(FullScreenAds& ads, std::string adUnitId);
    /// Gives whether the ad ran to its end.
    TaskOf<bool> Play();
    Task AskForConsent(Callback<bool> onCompleted);
    bool NeedsConsent() const;
    bool HasAds() const;
    AdInfo NextAd(const std::string& adUnitId, const char* format);

    const Settings& _settings = Inject();
    const StandInSwitches& _switches = Inject();
    LocalServiceLog& _log = Inject();
    Ref<TestAdView> _adView = Inject();
    Ref<StandInSheet> _consentForm = Inject();
    Ref<RectTransform> _bannerStrip = Inject();

    FullScreenAds _interstitials{*this, "INTER"};
    FullScreenAds _rewardedAds{*this, "REWARDED"};
    BannerAd _banner;
    size_t _adsMade = 0;
    bool _isInitialized = false;
    bool _isShowing = false;
};

} // namespace Velkor
