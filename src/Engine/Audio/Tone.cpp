/*
 * Renders a tone to mono samples. RenderTone lays `repeat` soundings into one buffer, and
 * RenderOnce makes each: per block it works out pitch, partial levels, modulation and filter
 * settings, then per sample sums the oscillators, filters the sum and applies the envelope. Level
 * comes last, since it needs the power of all the samples and of the envelope. One noise source
 * runs through everything, so the order of its draws is part of what a seed gives.
 */
#include "Engine/Audio/Tone.h"

#include "Engine/Audio/Dsp.h"

namespace Velkor {
namespace {

/// Pitch, filters and the like are worked out once for this many samples.
constexpr size_t ControlBlock = 16;
constexpr float HighestPitch = SampleRate * 0.42f;

float Sine(float turns) {
    return std::sin(2 * Pi * turns);
}

/// How far along a curve that takes `span` seconds (or the whole tone) a moment is.
float Progress(float time, float span, float length) {
    return Clamp01(time / (span > 0 ? span : length));
}

// Three points at progress 0.75 give position 1.5, halfway from the second to the third. By ratio,
// halfway from 200 to 800 is 400, not 500; that needs both ends above 0, so other pairs are
// blended linearly.
float ValueAt(std::span<const float> curve, float progress, bool byRatio) {
    if (curve.size() < 2)
        return curve.empty() ? 0 : curve[0];
    const float position = progress * static_cast<float>(curve.size() - 1);
    const size_t index = std::min(static_cast<size_t>(position), curve.size() - 2);
    const float from = curve[index], to = curve[index + 1], t = position - static_cast<float>(index);
    return byRatio && from > 0 && to > 0 ? from * std::pow(to / from, t) : Lerp(from, to, t);
}

/// From 1 to exactly 0, fast at first, as a struck thing dies away.
float Fall(float progress) {
    return progress < 1 ? std::exp(-3 * progress) * (1 - progress) : 0;
}

float Envelope(const Tone& tone, float time, float hold) {
    const float level = time < tone.attack ? glm::smoothstep(0.0f, tone.attack, time)
                                           : Lerp(tone.sustain, 1.0f, Fall((time - tone.attack) / tone.decay));
    const float released = tone.sustain > 0 && time > hold ? Fall((time - hold) / tone.release) : 1;
    // The quarter turn starts the sine at its top, so a tremolo begins at full level and first
    // dips to 1 - `tremolo` half a cycle later.
    return level * released * (1 - tone.tremolo * (0.5f - 0.5f * Sine(time * tone.tremoloRate + 0.25f)));
}

/// Rounds off a jump in a wave, which would otherwise fold back as tones that were never played.
float SoftenJump(float phase, float step) {
    // Within one step of the wrap, the correction is -1 just after it and nears 1 just before it,
    // so a saw's leap from 1 to -1 meets at 0. A step of 0 enters neither branch, so nothing is
    // divided by it.
    if (phase < step)
        return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return 0;
}

struct Oscillator {
    float ratio, gain;
    float step = 0, level = 0, phase = 0, modulatorPhase = 0, memory = 0;

    float Next(const Tone& tone, float fm, Dsp::Noise& noise) {
        const float bent = fm != 0 ? glm::fract(phase + fm * Sine(modulatorPhase) / (2 * Pi)) : phase;
        phase = glm::fract(phase + step);
        modulatorPhase = glm::fract(modulatorPhase + step * tone.fmRatio);
        switch (tone.wave) {
        case Wave::Sine: return Sine(bent);
        case Wave::Triangle: return 1 - 4 * std::abs(glm::fract(bent + 0.25f) - 0.5f);
        case Wave::Saw: return 2 * bent - 1 - SoftenJump(bent, step);
        case Wave::Square:
            return (bent < 0.5f ? 1.0f : -1.0f) + SoftenJump(bent, step) - SoftenJump(glm::fract(bent + 0.5f), step);
        case Wave::Noise: return noise.Next();
        case Wave::Rumble: return memory += 0.03f * (noise.Next() - memory);
        case Wave::Crackle:
            // A new click starts when the draw falls below `step`, which grows with the pitch. Its
            // strength then fades by 3% a sample, to about half after 23 samples, and scales fresh
            // noise.
            memory = std::abs(noise.Next()) < step ? noise.Next() : memory * 0.97f;
            return memory * noise.Next();
        }
        return 0;
    }
};

/// Gives the samples the power of a full sine under the same envelope, then the tone's drive.
void Level(std::span<float> samples, double envelopePower, float drive) {
    constexpr float HighestCrest = 3;
    double power = 0;
    float peak = 0;
    for (float sample : samples) {
        power += sample * sample;
        peak = std::max(peak, std::abs(sample));
    }
    if (power <= 0)
        return;
    // A steady square wave has twice the power of a sine, so it is scaled by 0.707. Sparse clicks
    // have little power for their peak and would be raised enormously, hence the cap on the peak.
    const float scale = std::min(static_cast<float>(std::sqrt(envelopePower / 2 / power)), HighestCrest / peak);
    for (float& sample : samples)
        sample = drive > 0 ? std::tanh(sample * scale * drive) / std::tanh(drive) : sample * scale;
}

std::vector<float> RenderOnce(const Tone& tone, float semitones, float hold, Dsp::Noise& noise) {
    // Either way the envelope has fallen to 0 at this length, so the tone does not break off with
    // a click.
    const float length = tone.sustain > 0 ? hold + tone.release : tone.attack + tone.decay;
    std::vector<float> samples(FramesIn(length));

    std::vector<Oscillator> oscillators;
    oscillators.reserve(tone.partials.size());
    for (float ratio : tone.partials)
        oscillators.push_back({ratio, oscillators.empty() ? 1 : oscillators.back().gain * tone.rolloff});
    Dsp::Filter lowpass, bandpass, highpass;
    double envelopePower = 0;

    for (size_t start = 0; start < samples.size(); start += ControlBlock) {
        const float time = static_cast<float>(start) / SampleRate;
        const float pitch = ValueAt(tone.pitch, Progress(time, tone.glide, length), true) *
                            PitchRatio(semitones + tone.vibrato * Sine(time * tone.vibratoRate));
        for (Oscillator& oscillator : oscillators) {
            const float frequency = pitch * oscillator.ratio;
            // In a struck tone, a partial at 3 times the pitch ends near exp(-4), under 2% of its
            // gain; a held tone keeps its partials as they are.
            const float damping = tone.sustain > 0 ? 0 : std::max(oscillator.ratio - 1, 0.0f) * time / length;
            oscillator.step = frequency / SampleRate;
            oscillator.level = frequency < HighestPitch ? oscillator.gain * std::exp(-2 * damping) : 0;
        }

        const float swept = Progress(time, tone.sweep, length);
        const float fm = ValueAt(tone.fm, swept, false);
        const auto tune = [&](Dsp::Filter& filter, const std::vector<float>& curve) {
            if (!curve.empty())
                filter.Tune(ValueAt(curve, swept, true), tone.resonance);
        };
        tune(lowpass, tone.lowpass);
        tune(bandpass, tone.bandpass);
        tune(highpass, tone.highpass);

        const size_t end = std::min(start + ControlBlock, samples.size());
        // Each block starts at the envelope value where the one before it ended, so the level
        // moves without steps.
        const float from = Envelope(tone, time, hold), to = Envelope(tone, static_cast<float>(end) / SampleRate, hold);
        for (size_t i = start; i < end; ++i) {
            float sample = 0;
            for (Oscillator& oscillator : oscillators)
                sample += oscillator.Next(tone, fm, noise) * oscillator.level;
            if (!tone.lowpass.empty())
                sample = lowpass.Process(sample).low;
            if (!tone.bandpass.empty())
                sample = bandpass.Process(sample).band;
            if (!tone.highpass.empty())
                sample = highpass.Process(sample).high;
            const float envelope = Lerp(from, to, static_cast<float>(i - start) / static_cast<float>(end - start));
            samples[i] = sample * envelope;
            envelopePower += envelope * envelope;
        }
    }
    Level(samples, envelopePower, tone.drive);
    return samples;
}

} // namespace

std::vector<float> RenderTone(const Tone& tone, float semitones, float hold, uint32_t seed) {
    Dsp::Noise noise(seed);
    std::vector<float> samples;
    for (int i = 0; i < tone.repeat; ++i) {
        // With `repeat` 3 and `spread` 0.4 there are 2 gaps, and the starts before jitter are 0,
        // 0.2 and 0.4 seconds. The lower limit of 1 keeps a single sounding from dividing by 0.
        const float gaps = static_cast<float>(std::max(tone.repeat - 1, 1));
        const float progress = static_cast<float>(i) / gaps;
        const size_t start = i > 0 ? FramesIn((progress + tone.jitter * noise.Next() / gaps) * tone.spread) : 0;
        const float shift = tone.rise * progress + tone.scatter * noise.Next();
        const float gain = Lerp(1.0f, tone.fade, progress);

        const std::vector<float> once = RenderOnce(tone, semitones + shift, hold, noise);
        // Soundings may overlap, and a later one may end before an earlier one, so the buffer must
        // never shrink here.
        samples.resize(std::max(samples.size(), start + once.size()));
        for (size_t s = 0; s < once.size(); ++s)
            samples[start + s] += once[s] * gain;
    }
    return samples;
}

} // namespace Velkor
