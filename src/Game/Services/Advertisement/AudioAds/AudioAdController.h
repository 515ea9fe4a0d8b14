#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Inject/Container.h"

namespace Velkor {

class IAttribution;
class IAudioAds;
class IRemoteConfig;

struct AudioAdConfig {
    std::string appKeyIOS, appKeyAndroid;
    std::string adPlacementIdIOS, adPlacementIdAndroid;
    std::string testAdPlacementIdIOS, testAdPlacementIdAndroid;
    FIELDS(appKeyIOS, appKeyAndroid, adPlacementIdIOS, adPlacementIdAndroid, testAdPlacementIdIOS,
           testAdPlacementIdAndroid)

    const std::string& AppKey() const { return appKeyAndroid; }
    const std::string& AdPlacementId() const { return adPlacementIdAndroid; }
};

/// The remote record "audioad_settings".
struct AudioAdSettings {
    bool isActive = false;
    /// Seconds before the first icon ad, and between the later ones.
    float iconFirst = 180;
    float iconInterval = 200;
    FIELDS_SNAKE_CASE(isActive, iconFirst, iconInterval)
    void Check() const;
};

/// Starts the audio-ad service, if the remote settings want it.
class AudioAdController : public Owner {
public:
    /// Start-up calls it, once the remote settings are known.
    void Initialize();

    bool Initialized() const { return _initialized; }
    bool IsAudioAdReady() const;
    const std::optional<AudioAdSettings>& Settings() const { return _settings; }

private:
    void OnInitialized();
    void SetAttributionId();

    IAudioAds& _audioAds = Inject();
    IAttribution& _attribution = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    const AudioAdConfig& _audioAdConfig = Inject();
    std::optional<AudioAdSettings> _settings;
    bool _initialized = false;
};

} // namespace Velkor
