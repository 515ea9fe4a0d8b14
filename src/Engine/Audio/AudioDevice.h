#pragma once

#include <memory>

namespace Velkor {

class Mixer;

/// A loudspeaker. It draws on a mixer, from a thread of its own, for as long as it lives.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Start(Mixer& mixer) = 0;
};

/// The machine's default output. Where there is none, logs one warning and gives null.
std::unique_ptr<AudioDevice> OpenAudioDevice();

} // namespace Velkor
