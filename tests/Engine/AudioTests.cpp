/*
 * Checks the audio code without a device: notation is parsed into notes, tones are rendered and
 * measured, and the mixer is run by hand. `Steady` makes a finished waveform of constant level, so
 * the level of a mixed frame tells how many sounds are heard and how loud. `Listen` moves the
 * mixer's time forward, so the order and length of the calls matter.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/Notation.h"
#include "Engine/Audio/Tone.h"

namespace Velkor {
namespace {

PendingWaveform Steady(float level, float seconds) {
    std::promise<Waveform> promise;
    promise.set_value(Waveform(AudioBus(FramesIn(seconds), AudioFrame(level))));
    return promise.get_future();
}

std::vector<AudioFrame> Listen(Mixer& mixer, float seconds) {
    std::vector<AudioFrame> output(FramesIn(seconds));
    mixer.Mix(output);
    return output;
}

TEST(Notation, ReadsNotesChordsTiesAndPhrases) {
    // Pitches count semitones from A4, so C5 is 3 and Bb3 is -11. The dash ties the chord on for a
    // second step, and `$beat*2` puts two soft hits of level 0.55 on steps 4 and 6.
    const Pattern pattern = Notation{{{"beat", "x? ."}}, 4}.Parse("C5:2 Bb3+F#4 - | $beat*2 |");
    EXPECT_EQ(pattern.steps, 8);
    EXPECT_EQ(pattern.notes,
              (std::vector<Note>{{0, 2, 3}, {2, 2, -11}, {2, 2, -3}, {4, 1, 0, 0.55f}, {6, 1, 0, 0.55f}}));
}

TEST(Notation, RefusesWhatItCannotRead) {
    const Notation notation{{{"self", "$self"}}, 4};
    // `$self` refers to itself and must be refused, not expanded forever. The last text has three
    // steps in a bar of four.
    for (const char* text : {"H4", "C", "C4:0", "C4:x", "C4*", ":2", "!", "$missing", "$self", "C4 C4 C4 |"})
        EXPECT_THROW(notation.Parse(text), std::invalid_argument) << text;
}

TEST(Notation, AFigurePicksFromTheChordOfItsStep) {
    const Notation notation;
    // The figure repeats every two steps: 2 takes the second note of the chord that sounds there,
    // x takes the whole chord, and a rest stays a rest.
    const Pattern played = ApplyFigure(notation.Parse("A4+E5:2 .:2 C5+G5:2"), notation.Parse("2 x"));
    EXPECT_EQ(played.notes, notation.Parse("E5 A4+E5 . . G5 C5+G5").notes);
}

TEST(BusFrame, KeepsEachSideToOnePartInSixtyFiveThousandWhateverItsSize) {
    for (const float value : {0.0f, 1.0f, -0.5f, 0.1234567f, -3.3e-7f, 2.7e4f, 1.00001f}) {
        const AudioFrame kept = BusFrame(AudioFrame(value, -value / 3));
        // The tolerance shrinks with the value, so tiny values must survive as well as large ones,
        // and zero must come back exactly.
        EXPECT_NEAR(kept.x, value, std::abs(value) / 65536) << value;
        EXPECT_NEAR(kept.y, -value / 3, std::abs(value / 3) / 65536) << value;
    }
    BusFrame sum = AudioFrame(0.25f);
    sum += AudioFrame(0.5f, -0.25f);
    sum *= 2;
    EXPECT_EQ(AudioFrame(sum), AudioFrame(1.5f, 0));
}

TEST(Tone, IsInTune) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
        const std::vector<float> samples = RenderTone({.wave = wave, .decay = 1}, -12, 0, 1);
        int cycles = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            cycles += samples[i - 1] < 0 && samples[i] >= 0;
        // Each rise through zero is one cycle. Pitch -12 is an octave below A4, so 440 / 2 = 220
        // in a second, give or take one at the edges.
        EXPECT_NEAR(cycles, 220, 1);
    }
}

TEST(Mixer, ACrowdOfLoudSoundsNeitherClipsNorSilencesTheMusic) {
    const PendingWaveform music = Steady(0.1f, 0.3f);
    // Separate waveforms, as repeats of one would be thinned out. All are in place before the
    // first is played, because the mixer gets their addresses and a growing vector would move
    // them.
    std::vector<PendingWaveform> sounds;
    for (int i = 0; i < 50; ++i)
        sounds.push_back(Steady(0.9f, 0.5f));

    Mixer mixer;
    mixer.Play({.waveform = &music, .channel = 1, .loop = true});
    for (const PendingWaveform& sound : sounds)
        mixer.Play({.waveform = &sound});
    EXPECT_LT(Dsp::Peak(Listen(mixer, 0.6f)), 1);
    // The crowd lasted 0.5 s and is over by now. The music, at a tenth of full level, must have
    // its own level back.
    EXPECT_NEAR(Listen(mixer, 2).back().x, 0.1f, 0.001f);
}

TEST(Mixer, ThinsOutRepeatsOfOneSound) {
    const PendingWaveform sound = Steady(0.1f, 2);
    Mixer mixer;
    for (int i = 0; i < 50; ++i)
        mixer.Play({.waveform = &sound});
    // Fifty starts at the same moment sound like a single one.
    EXPECT_NEAR(Listen(mixer, 0.05f).back().x, 0.1f, 0.001f);

    for (int i = 0; i < 10; ++i) {
        mixer.Play({.waveform = &sound});
        Listen(mixer, 0.05f);
    }
    // Started 0.05 s apart, the sound lasts 2 s and none has run out, yet only four are heard: 4 *
    // 0.1 = 0.4.
    EXPECT_NEAR(Listen(mixer, 0.05f).back().x, 0.4f, 0.001f);
}

TEST(Mixer, ASoundWaitsForItsRenderingAndFadesWhenStopped) {
    std::promise<Waveform> promise;
    const PendingWaveform sound = promise.get_future();
    Mixer mixer;
    mixer.Play({.waveform = &sound, .channel = 7});
    EXPECT_EQ(Dsp::Peak(Listen(mixer, 1)), 0);

    promise.set_value(Steady(0.5f, 0.5f).get());
    mixer.Stop(8);
    // The sound is only 0.5 s long, so hearing it after a silent second shows that it waited to
    // start. Stopping channel 8 does not touch channel 7.
    EXPECT_NEAR(Listen(mixer, 0.1f).back().x, 0.5f, 0.001f);

    mixer.Stop(7);
    const std::vector<AudioFrame> fade = Listen(mixer, 0.1f);
    EXPECT_NEAR(fade.front().x, 0.5f, 0.01f);
    // Only 0.2 s of the sound has passed, so the silence comes from the stop and not from its end.
    EXPECT_EQ(fade.back().x, 0);
}

} // namespace
} // namespace Velkor
