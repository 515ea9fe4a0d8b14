/*
 * Shows the audio icon ad at timed turns and keeps its icon tied to a rectangle on screen. Once
 * the audio service and its settings are ready, a first icon is created and the turns begin. At
 * each turn the pause flag, the grace period and the removal of ads are checked before an ad is
 * shown. The rectangle may arrive before or after the ad, so both paths try to link them.
 */
#include "Game/Services/Advertisement/AudioAds/AudioIconAdController.h"
#include "Engine/Core/Waits.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Services/Advertisement/IGracePeriod.h"
#include "Platform/AudioAds.h"

namespace Velkor {

namespace {

constexpr float IconSize = 128;

} // namespace

void AudioIconAdController::UpdateIconPosition(Ref<RectTransform> rectangle) {
    // Stored even when no ad is available yet, so that a later LoadAd can link to it.
    _linkTargetRt = rectangle;
    if (!Placement().IsAdAvailable())
        return;

    LinkIconToRectTransform();
    // An icon that is playing is only linked to the new place; creating another is left for when
    // nothing plays.
    if (!Placement().IsPlaying())
        LoadAd();
}

// Grace is checked first, then removed ads. If no ad is available the turn passes in silence, and
// the next chance is the next turn.
void AudioIconAdController::PresentAd() {
    Log::Info("[AUDIO AD] Present icon called");
    if (_gracePeriod.IsOnGrace()) {
        Log::Info("[AUDIO AD] User is on grace");
    } else if (_removeAds.IsActive()) {
        Log::Info("[AUDIO AD] Has no ads");
    } else if (Placement().IsAdAvailable()) {
        Placement().ShowAd();
        LoadAd();
    }
}

void AudioIconAdController::LoadAd() {
    if (_removeAds.IsActive())
        return;

    IAudioAdPlacement& placement = Placement();
    placement.CreateIconAd();
    placement.SetIconSize(IconSize);
    placement.SetIconPosition({0, 0});
    LinkIconToRectTransform();
    Log::Info("[AUDIO AD] Created icon ad and linked");
}

void AudioIconAdController::DestroyAd() {
    Placement().RemoveAd();
}

Task AudioIconAdController::StartWhenReady() {
    // Settings are dereferenced below, so the wait covers them as well as the service.
    co_await Until(*this, [this] { return _audioAdController.IsAudioAdReady() && _audioAdController.Settings(); });
    Log::Info("[AUDIO AD] Now ready, icon starts");

    // The timer is not awaited, so the icon is created now and not after iconFirst seconds.
    StartAdTimer(*_audioAdController.Settings());
    LoadAd();
    Placement().OnShown.Subscribe(*this, [this] { _signalBus.Fire(AudioAdShownSignal{}); });
    Placement().OnShowFailed.Subscribe(*this, &AudioIconAdController::LogShowError);
    _signalBus.Subscribe<RemoveAdsActivatedSignal>(*this, &AudioIconAdController::DestroyAd);
}

// The settings are taken by value because the coroutine goes on after its caller has moved on.
// With iconFirst 180 and iconInterval 200, turns fall at about 180, 380 and 580 seconds. A pause
// skips a turn without shifting those that follow.
Task AudioIconAdController::StartAdTimer(AudioAdSettings settings) {
    Log::Info("[AUDIO AD] Timer started, first: {} second: {}", settings.iconFirst, settings.iconInterval);
    const auto takeTurn = [this] {
        if (!_isTimerPaused)
            PresentAd();
    };

    co_await Delay(settings.iconFirst);
    takeTurn();
    Every(*this, settings.iconInterval, takeTurn);
}

void AudioIconAdController::LinkIconToRectTransform() {
    // Does nothing until there is both a rectangle and an available ad.
    if (_linkTargetRt && Placement().IsAdAvailable())
        Placement().LinkIcon(_linkTargetRt);
}

void AudioIconAdController::LogShowError(int reason, const std::string& message) const {
    Log::Info("[AUDIO AD] Show Error - Arg1: {}", _audioAdConfig.AdPlacementId());
    Log::Info("[AUDIO AD] Show Error - Arg2: {}", reason);
    Log::Info("[AUDIO AD] Show Error - Arg3: {}", message);
}

IAudioAdPlacement& AudioIconAdController::Placement() const {
    return _audioAds.Placement(_audioAdConfig.AdPlacementId());
}

} // namespace Velkor
