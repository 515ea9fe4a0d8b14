/*
 * Renders the clips listed under Audio/ and measures the samples for length, loudness, peak,
 * offset, clicks at the ends and likeness to one another. Each clip is synthesised from its score
 * into stereo frames, which the helpers then measure. The openings of the clips already measured
 * are kept, so a new clip is compared with those before it.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Dsp.h"
#include "Engine/Audio/Synthesiser.h"
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

using ClipTests = EngineTest;
using Frames = std::vector<AudioFrame>;

Frames Render(const AudioClip& clip) {
    const Waveform waveform = Synthesise(clip.ToScore());
    Frames frames(waveform.Size());
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = waveform[i];
    return frames;
}

double Mean(const Frames& frames) {
    double sum = 0;
    for (const AudioFrame& frame : frames)
        sum += frame.x + frame.y;
    return sum / static_cast<double>(2 * frames.size());
}

/// The first moments, thinned out and of unit length, so that a copy at any level has a dot product of 1 with them.
std::vector<float> Opening(const Frames& frames) {
    // These reach about 22000 frames into the left channel; a shorter clip leaves the rest at
    // zero.
    constexpr size_t Points = 2000, Stride = 11;
    std::vector<float> opening(Points);
    for (size_t i = 0; i < Points && i * Stride < frames.size(); ++i)
        opening[i] = frames[i * Stride].x;
    const float length = std::sqrt(std::inner_product(opening.begin(), opening.end(), opening.begin(), 0.0f));
    for (float& sample : opening)
        sample /= length;
    return opening;
}

// Measures the largest step between neighbours in the 20 frames at either end, and lets the jump
// from last to first be at most 1.5 times that.
void ExpectSeamless(const Frames& frames) {
    const std::span<const AudioFrame> all(frames);
    float steepest = 0;
    for (const auto side : {all.first(20), all.last(20)})
        for (size_t i = 1; i < side.size(); ++i)
            steepest = std::max(steepest, glm::distance(side[i], side[i - 1]));
    EXPECT_LE(glm::distance(frames.back(), frames.front()), 1.5f * steepest) << "a click at the seam";
    EXPECT_GT(Dsp::Peak(all.last(FramesIn(0.2))), 0.003f) << "a gap at the seam";
}

TEST_F(ClipTests, EveryClipIsAudibleCleanAndItsOwn) {
    std::map<std::string, std::vector<float>> openings;
    for (const std::string& path : Runtime::Get<Resources>().List("Audio/", ".json")) {
        SCOPED_TRACE(path);
        const Asset<AudioClip> clip(path);
        const Frames frames = Render(*clip);
        // A failure here ends the whole test, since the measurements below need frames to work on.
        ASSERT_GT(frames.size(), FramesIn(clip->loop ? 30 : 0.02));

        // The loudness may lie between -30 and -14 dB.
        EXPECT_NEAR(20 * std::log10(Dsp::Loudness({frames.begin(), frames.end()})), -22, 8)
            << "out of step with the other clips";
        EXPECT_LT(Dsp::Peak(frames), 0.9f);
        EXPECT_NEAR(Mean(frames), 0, 0.001);
        if (clip->loop)
            ExpectSeamless(frames);
        else
            EXPECT_LT(glm::length(frames.front()) + glm::length(frames.back()), 0.01f) << "a click at an end";

        const std::vector<float> opening = Opening(frames);
        for (const auto& [otherPath, other] : openings)
            EXPECT_LT(std::inner_product(opening.begin(), opening.end(), other.begin(), 0.0f), 0.9f) << otherPath;
        // Stored only after the comparison, as a clip matched with itself would give 1 and fail.
        openings[path] = opening;
    }
    EXPECT_GE(openings.size(), 107u);
}

} // namespace
} // namespace Velkor
