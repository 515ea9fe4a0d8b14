#pragma once

#include "Engine/Audio/Tone.h"
#include "Engine/Audio/Waveform.h"

namespace Velkor {

/// A clip with its instruments looked up and its notes read. It holds only values, so any thread may render it.
struct Score {
    struct Stroke {
        double time = 0;
        /// How long a sustained tone is held; 0 leaves it to the tone.
        float hold = 0;
        float semitones = 0;
        float gain = 1;
    };
    struct Track {
        std::vector<Tone> tones;
        std::vector<Stroke> strokes;
        float pan = 0;
        float wet = 1;
    };

    std::vector<Track> tracks;
    /// Seconds after which the sound comes round to its start; 0 for a sound that ends.
    double loopLength = 0;
    float level = 0;
    float echo = 0, echoTime = 0;
    float room = 0, roomTime = 0;
};

/// Renders the score, at the common loudness plus its `level`, or as near to that as it can come without clipping.
Waveform Synthesise(const Score& score);

} // namespace Velkor
