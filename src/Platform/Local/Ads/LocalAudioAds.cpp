#include "Platform/Local/Ads/LocalAudioAds.h"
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
    return _exists && _switches.online && _switches.ads != StandInSwitches::Ads::None;
}

void LocalAudioAds::RemoveAd() {
    _exists = false;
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

    auto& icon = Instantiate<RectTransform>(_settings.icon, {.parent = _link ? _link : _settings.screen});
    icon.SetSize(Vec2(_size));
    icon.SetAnchoredPosition(_link ? Vec2() : _offset);
    _icon = icon.Object();
    OnShown.Raise();

    for (float played = 0; played < _settings.seconds; played += _isPaused ? 0 : Time::RealDelta())
        co_await NextFrame();
    RemoveIcon();
}

void LocalAudioAds::RemoveIcon() {
    if (_icon)
        _icon->Destroy();
}

} // namespace Velkor
