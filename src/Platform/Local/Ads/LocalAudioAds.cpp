/*
 * Simulates audio ads with an icon and a jingle. ShowAd starts Play, which waits a frame, then
 * either reports failure or puts up the icon and counts its seconds. Mute and pause are plain
 * flags that the running loop reads each frame.
 */
#include "Platform/Local/Ads/LocalAudioAds.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/UI/RectTransform.h"
#include "Platform/LaunchOptions.h"
#include "Platform/Local/LocalServiceLog.h"

namespace Velkor {

void LocalAudioAds::RequestTrackingAuthorization() {
    _log.Write("audio ads", "tracking authorisation requested");
}

void LocalAudioAds::SetPublisherUserId(const std::string&) {
    _log.Write("audio ads", "user id set");
}

void LocalAudioAds::LinkIcon(Ref<RectTransform> target) {
    _link = target->Object();
}

bool LocalAudioAds::IsAdAvailable() const {
    // Playing does not use the ad up; it stays available until RemoveAd.
    return _exists && _switches.online && _switches.ads != StandInSwitches::Ads::None;
}

void LocalAudioAds::RemoveAd() {
    _exists = false;
    // A cancelled Play never reaches its own clean-up, so the icon is removed here.
    _playing.Cancel();
    RemoveIcon();
}

Task LocalAudioAds::Connect() {
    co_await NextFrame();
    _isInitialized = true;
    OnInitialized.Raise();
}

Task LocalAudioAds::Play() {
    RemoveIcon();
    co_await NextFrame();
    if (!IsAdAvailable()) {
        OnShowFailed.Raise(1, "No ad is available");
        co_return;
    }

    // A linked icon sits at its target's centre and ignores the offset.
    auto& icon = Instantiate<RectTransform>(_settings.icon, {.parent = _link ? _link : _settings.screen});
    icon.SetSize(Vec2(_size));
    icon.SetAnchoredPosition(_link ? Vec2() : _offset);
    _icon = icon.Object();
    const Ref<AudioSource> jingle = icon.Object().Require<AudioSource>();
    jingle->SetMuted(_isMuted);
    jingle->PlayOneShot(jingle->Clip());
    OnShown.Raise();

    // The icon may go sooner, with the scene that it is linked into.
    for (float played = 0; jingle && played < _settings.seconds; played += _isPaused ? 0 : Time::RealDelta()) {
        // Both mute and pause silence the jingle, but only pause stops the count.
        if (const bool isSilent = _isMuted || _isPaused; isSilent != jingle->IsMuted())
            jingle->SetMuted(isSilent);
        co_await NextFrame();
    }
    RemoveIcon();
}

void LocalAudioAds::RemoveIcon() {
    if (_icon)
        _icon->Destroy();
}

} // namespace Velkor
