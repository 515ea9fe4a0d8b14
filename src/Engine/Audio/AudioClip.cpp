/*
 * Turns the recipe of a clip into a score for the synthesiser. `ToScore` reads the notes of all
 * tracks first, since the longest decides how often looped ones repeat, and `Arrange` then lays
 * each pattern out as strokes timed in seconds. A faulty recipe leaves as an exception, which
 * `Audio::Render` logs.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/Notation.h"
#include "Engine/Audio/Synthesiser.h"

namespace Velkor {
namespace {

Pattern ReadNotes(const Notation& notation, const AudioClip::Track& track) {
    const Pattern notes = notation.Parse(track.notes);
    // `Arrange` divides by the steps and advances by them, so 0 must not get through.
    if (notes.steps == 0)
        throw std::invalid_argument("a track has no notes");
    return track.figure.empty() ? notes : ApplyFigure(notes, notation.Parse(track.figure));
}

Score::Track Arrange(const AudioClip& clip, const AudioClip::Track& track, const Pattern& pattern, int steps) {
    if (!track.instrument)
        throw std::invalid_argument("a track has no instrument");
    // Only whole repeats fit: in a loop of 32 steps, a track of 8 plays four times and one of 12
    // is refused.
    if (steps % pattern.steps != 0)
        throw std::invalid_argument(fmt::format("a track of {} steps does not fit a loop of {}", pattern.steps, steps));

    const double stepTime = track.step > 0 ? track.step : clip.step;
    Score::Track arranged{.tones = track.instrument->tones, .pan = track.pan, .wet = track.wet};
    for (int start = 0; start < steps; start += pattern.steps) {
        for (const Note& note : pattern.notes) {
            const int step = start + note.step;
            // A swung note starts late but ends on time: with steps of 0.1 s and a swing of 0.2, a
            // note of one step at step 3 starts at 0.32 s and holds 0.08 s.
            const double late = step % 2 != 0 ? clip.swing : 0;
            arranged.strokes.push_back({.time = track.at + (step + late) * stepTime,
                                        .hold = static_cast<float>((note.length - late) * stepTime),
                                        .semitones = static_cast<float>(note.pitch),
                                        .gain = track.gain * note.velocity});
        }
    }
    return arranged;
}

} // namespace

REGISTER_ASSET(AudioClip, "Audio/")
REGISTER_ASSET(Instrument, "Instruments/")

Score AudioClip::ToScore() const {
    Score score{.level = level, .echo = echo, .echoTime = echoTime, .room = room, .roomTime = roomTime};
    score.tracks.push_back({.tones = tones, .strokes = {Score::Stroke{}}});

    const Notation notation{.phrases = {phrases.begin(), phrases.end()}, .bar = bar};
    std::vector<Pattern> patterns;
    int longest = 0;
    for (const Track& track : tracks)
        longest = std::max(longest, patterns.emplace_back(ReadNotes(notation, track)).steps);
    for (size_t i = 0; i < tracks.size(); ++i)
        score.tracks.push_back(Arrange(*this, tracks[i], patterns[i], loop ? longest : patterns[i].steps));

    // 0 marks a sound that plays once; `Audio::Render` tells music by it.
    score.loopLength = loop ? longest * static_cast<double>(step) : 0;
    return score;
}

} // namespace Velkor
