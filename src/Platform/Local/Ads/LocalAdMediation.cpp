/*
 * Plays the part of an ad network on the device. Loading stores an AdInfo per unit, and showing
 * takes it out, holds game time, runs a timed view and then raises the reward and hidden events.
 * The banner is instead compared with its wanted state on every tick. The switches decide whether
 * there are ads at all and how a showing ends.
 */
#include "Platform/Local/Ads/LocalAdMediation.h"
#include "Engine/Core/TimeHolds.h"
#include "Engine/Data/Files.h"
#include "Platform/LaunchOptions.h"
#include "Platform/Local/Ads/TestAdView.h"
#include "Platform/Local/LocalServiceLog.h"
#include "Platform/Local/StandInSheet.h"

namespace Velkor {

namespace {

constexpr const char* ConsentFile = "AdConsent.txt";

} // namespace

bool LocalAdMediation::FullScreenAds::IsReady(const std::string& adUnitId) const {
    return mediation.HasAds() && !mediation._isShowing && loaded.contains(adUnitId);
}

void LocalAdMediation::Tick() {
    const bool showsBanner = _banner.isLoaded && _banner.isWanted && HasAds();
    // Acts only on a change, so revenue is paid once per appearance, not on every tick.
    if (showsBanner == _bannerStrip->Object().IsActive())
        return;

    _bannerStrip->Object().SetActive(showsBanner);
    _banner.height.Set(showsBanner ? _bannerStrip->Size().y : 0);
    if (showsBanner)
        _banner.OnRevenuePaid.Raise(NextAd(_banner.adUnitId, "BANNER"));
}

Task LocalAdMediation::Connect() {
    co_await NextFrame();
    _isInitialized = true;
    OnInitialized.Raise();
}

Task LocalAdMediation::Load(FullScreenAds& ads, std::string adUnitId) {
    co_await NextFrame();
    // Checked after the wait, so two loads of a unit in one frame make one ad and raise one event.
    if (!ads.loaded.contains(adUnitId))
        ads.OnLoaded.Raise(ads.loaded[adUnitId] = NextAd(adUnitId, ads.format));
}

Task LocalAdMediation::Show(FullScreenAds& ads, std::string adUnitId) {
    if (!ads.IsReady(adUnitId)) {
        // A refused showing still reports hidden, a frame later, so a caller waiting for the end
        // is released.
        co_await NextFrame();
        ads.OnHidden.Raise();
        co_return;
    }

    // IsReady has just found the unit, so the extracted node is not empty. The ad is used up and
    // the unit must be loaded again.
    const AdInfo ad = ads.loaded.extract(adUnitId).mapped();
    const bool isRewarded = &ads == &_rewardedAds;
    const Scope whileShowing(*this);
    TimeHolds::HoldWhile(whileShowing);
    // Set before the first wait, so a second Show meanwhile is refused.
    _isShowing = true;
    _adView->Open(isRewarded);
    _adView->ShowProgress(0, _settings.adSeconds);

    co_await NextFrame();
    ads.OnDisplayed.Raise();
    ads.OnRevenuePaid.Raise(ad);
    // Asked with the first ad that the player chooses to see, so that it never interrupts.
    if (isRewarded && NeedsConsent())
        AskForConsent({});
    const bool wasWatched = co_await Play();

    _log.Write("ads", "{} {}", adUnitId, wasWatched ? "watched" : "closed early");
    _adView->Close();
    // Cleared before the events, so a handler of OnHidden can already show another loaded ad.
    _isShowing = false;
    if (isRewarded && wasWatched)
        ads.OnRewardReceived.Raise();
    ads.OnHidden.Raise();
}

TaskOf<bool> LocalAdMediation::Play() {
    using enum StandInSwitches::Ads;
    for (float share = 0; share < 1;) {
        if (_adView->WasClosed() || (_switches.ads == Close && share > 0.5f))
            co_return false;

        // The share is kept, not the seconds, so the rest rescales if the switch changes: at share
        // 0.25 of 8 seconds, 6 remain.
        const float seconds = _switches.ads == Ask ? _settings.adSeconds : _settings.scriptedAdSeconds;
        _adView->ShowProgress(share, (1 - share) * seconds);
        co_await NextFrame();
        // For a player the ad stands still while the consent form is open; with any other switch
        // it runs on.
        if (!_consentForm->IsOpen() || _switches.ads != Ask)
            share += Time::RealDelta() / seconds;
    }
    co_return true;
}

Task LocalAdMediation::AskForConsent(Callback<bool> onCompleted) {
    const bool isOverAd = _isShowing;
    _consentForm->Open();
    // A form opened over an ad also ends with that ad; without an answer the choice is stored as
    // generic.
    co_await Until(*this, [=, this] { return _consentForm->Answer() || (isOverAd && !_isShowing); });
    _consentForm->Close();

    const char* choice = _consentForm->Answer().value_or(false) ? "personalised" : "generic";
    _log.Write("ads", "consent: {}", choice);
    try {
        Runtime::Get<Files>().Replace(ConsentFile, choice);
    } catch (const FileError& error) {
        Log::Warning("The choice of ads could not be kept: {}", error.what());
    }
    onCompleted(true);
}

bool LocalAdMediation::NeedsConsent() const {
    return IsInConsentRegion() && _switches.ads == StandInSwitches::Ads::Ask &&
           !Runtime::Get<Files>().Exists(ConsentFile);
}

bool LocalAdMediation::HasAds() const {
    return _switches.online && _switches.ads != StandInSwitches::Ads::None;
}

AdInfo LocalAdMediation::NextAd(const std::string& adUnitId, const char* format) {
    // All formats share one counter, so with three revenues the fourth ad made takes the first
    // again.
    const std::vector<double>& revenues = _settings.revenues;
    return {.revenue = revenues.empty() ? 0 : revenues[_adsMade++ % revenues.size()],
            .networkName = "Local",
            .revenuePrecision = "exact",
            .adUnitId = adUnitId,
            .adFormat = format};
}

} // namespace Velkor
