/*
 * Binds the audio services and hands the player its three sources.
 */
#include "Game/Services/Audio/AudioPlayer.h"
#include "Game/Services/Audio/AudioService.h"

namespace Velkor {

class AudioInstaller : public Installer {
public:
    Ref<AudioSource> sfxSource, trapSfxSource, musicSource;
    FIELDS(sfxSource, trapSfxSource, musicSource)

    void InstallBindings(Container& container) override {
        // All three share one type, so the compiler would not notice a swap: the order must match
        // the members of `AudioPlayer`.
        container.Bind<AudioPlayer>().As<IAudioPlayer, IMusicPlayer>().With(sfxSource, musicSource, trapSfxSource);
        container.Bind<AudioService>().As<IAudioService>();
    }
};

REGISTER_COMPONENT(AudioInstaller)

} // namespace Velkor
