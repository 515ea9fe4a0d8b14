#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Rumble, Crackle };

/// One oscillator with its envelope and filters: what every sound is built from. See docs/sound.md.
/// A list of numbers is a curve through evenly spaced points. Times are seconds and frequencies hertz.
struct Tone {
    Wave wave = Wave::Sine;
    float at = 0;
    /// Whatever the wave and the filters, tones of equal gain have equal power.
    float gain = 1;
    float pan = 0;

    /// For `Crackle`, the number of clicks a second.
    std::vector<float> pitch{440};
    /// The time that the pitch curve takes; 0 is the whole tone.
    float glide = 0;
    /// Multiples of the pitch that sound together. Each is `rolloff` times the one before; high ones die first.
    std::vector<float> partials{1};
    float rolloff = 0.5f;
    /// Depth of frequency modulation, by a sine at `fmRatio` times the pitch.
    std::vector<float> fm;
    float fmRatio = 1;
    float vibrato = 0, vibratoRate = 6;
    float tremolo = 0, tremoloRate = 10;

    /// Without `sustain` a tone is struck and rings for `decay`; with it, it is held, by its note or for `hold`.
    float attack = 0.002f, decay = 0.2f, sustain = 0, hold = 0.2f, release = 0.1f;

    std::vector<float> lowpass, bandpass, highpass;
    float resonance = 0.8f;
    /// The time that the filter and `fm` curves take; 0 is the whole tone.
    float sweep = 0;
    float drive = 0;

    /// Sounds `repeat` times within `spread`, for bubbles, debris and sparkle. From first to last the pitch moves by
    /// `rise` semitones and the gain to `fade`; `scatter` (semitones) and `jitter` (0 to 1) loosen pitch and time.
    int repeat = 1;
    float spread = 0, rise = 0, fade = 1, scatter = 0, jitter = 0;

    FIELDS(wave, at, gain, pan, pitch, glide, partials, rolloff, fm, fmRatio, vibrato, vibratoRate, tremolo,
           tremoloRate, attack, decay, sustain, hold, release, lowpass, bandpass, highpass, resonance, sweep, drive,
           repeat, spread, rise, fade, scatter, jitter)
};

/// The tone's samples, in mono, without `at`, `gain` and `pan`. The same arguments always give the same samples.
std::vector<float> RenderTone(const Tone& tone, float semitones, float hold, uint32_t seed);

} // namespace Velkor
