#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/Preferences/IAudioPreferences.h"
#include "Game/Services/Advertisement/AudioAds/AudioIconAdController.h"
#include "Platform/AudioAds.h"

namespace Velkor {

/// Marks its rectangle as the place of the audio ad's icon.
class AudioIconAdView : public Component {
    void HandleStarted() override { LinkWhenReady(); }

    Task LinkWhenReady() {
        co_await Until(*this, [this] { return _audioAdController->IsAudioAdReady(); });
        _audioIconAdController->UpdateIconPosition(Object().Require<RectTransform>());
    }

    Injected<AudioAdController> _audioAdController{this};
    Injected<AudioIconAdController> _audioIconAdController{this};
};

/// Keeps the ad quiet while the game is in the background, and for a player who has switched sounds off.
class AudioAdLifecycleHandler : public Service {
    void Initialize() override {
        Runtime::Current().OnPaused.Subscribe(*this, [this](bool paused) { _audioAds.SetApplicationPaused(paused); });
        _preferences.SfxEnabled().Subscribe(*this, [this](bool on) { _audioAds.SetMuted(!on); });
    }

    IAudioAds& _audioAds = Inject();
    IAudioPreferences& _preferences = Inject();
};

class AudioAdsInstaller : public Installer {
public:
    AudioAdConfig audioAdConfig;
    FIELDS(audioAdConfig)

    void InstallBindings(Container& container) override {
        container.Bind<AudioAdController>().With(audioAdConfig);
        container.Bind<AudioIconAdController>().With(audioAdConfig);
        container.Bind<AudioAdLifecycleHandler>();
    }
};

REGISTER_COMPONENT(AudioIconAdView)
REGISTER_COMPONENT(AudioAdsInstaller)

} // namespace Velkor
