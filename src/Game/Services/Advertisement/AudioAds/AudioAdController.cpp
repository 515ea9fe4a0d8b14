/*
 * Starts the audio-ad service when the remote settings exist and are active, and gives it the
 * attribution id. Without them the service is not started from here, so code that waits for
 * IsAudioAdReady goes on waiting.
 */
#include "Game/Services/Advertisement/AudioAds/AudioAdController.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Platform/Attribution.h"
#include "Platform/AudioAds.h"

namespace Velkor {

void AudioAdSettings::Check() const {
    RequireAmounts(std::array{iconFirst, iconInterval}, "icon_first and icon_interval");
}

void AudioAdController::Initialize() {
    _settings = _remoteConfig.FindClass<AudioAdSettings>(RemoteConfigKeys::AudioAdSettings);
    if (!_settings || !_settings->isActive) {
        Log::Info("[AUDIO AD] Is not active, returning");
        return;
    }

    // Both outcomes are subscribed before Start, so a result that comes during the call is not
    // missed.
    _audioAds.OnInitialized.Subscribe(*this, &AudioAdController::OnInitialized);
    _audioAds.OnInitializationFailed.Subscribe(*this, [](int code, const std::string& message) {
        Log::Error("[AUDIO AD] Initialization error {}: {}", code, message);
    });
    _audioAds.Start(_audioAdConfig.AppKey());
    SetAttributionId();
}

bool AudioAdController::IsAudioAdReady() const {
    // Asks the service itself and not the _initialized flag, which is set only when the event
    // arrives.
    return _audioAds.IsInitialized();
}

void AudioAdController::OnInitialized() {
    _initialized = true;
    _audioAds.RequestTrackingAuthorization();
    Log::Info("[AUDIO AD] Initialized successfully");
}

void AudioAdController::SetAttributionId() {
    // The id comes through a callback and may reach the service after Start.
    _attribution.RequestDeviceId({*this, [this](const std::string& id) { _audioAds.SetPublisherUserId(id); }});
}

} // namespace Velkor
