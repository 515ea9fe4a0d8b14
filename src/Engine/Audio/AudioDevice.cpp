#include "Engine/Audio/AudioDevice.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace Velkor {
namespace {

/// About 12 ms: less than a frame passes between a tap and its sound.
constexpr int BufferFrames = 512;

class SdlAudioDevice final : public AudioDevice {
public:
    ~SdlAudioDevice() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(Mixer& mixer) override { Mix_HookMusic(&Fill, &mixer); }

private:
    static void Fill(void* mixer, Uint8* stream, int bytes) {
        static_cast<Mixer*>(mixer)->Mix(
            {reinterpret_cast<AudioFrame*>(stream), static_cast<size_t>(bytes) / sizeof(AudioFrame)});
    }
};

/// The system's sound libraries write a screenful to standard error for every device that they fail to find.
bool Quietly(bool (*attempt)()) {
    const int console = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    const bool succeeded = attempt();
    dup2(console, STDERR_FILENO);
    close(nowhere);
    close(console);
    return succeeded;
}

bool OpenMixer() {
    // No change of format is allowed, so SDL converts for a device that wants another.
    return Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) == 0;
}

} // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    const bool initialised = Quietly([] { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; });
    if (initialised && Quietly(OpenMixer))
        return std::make_unique<SdlAudioDevice>();

    Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
    if (initialised)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace Velkor
