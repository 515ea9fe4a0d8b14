#pragma once

#include "Engine/Audio/Tone.h"
#include "Engine/Data/Resources.h"

namespace Velkor {

struct Score;

/// Tones that are played by notes. Their pitches are written as for A4, 440 Hz.
struct Instrument {
    std::vector<Tone> tones;

    FIELDS(tones)
};

/// The recipe of a sound or a piece of music, at content/Audio/<key>.json. See docs/sound.md.
struct AudioClip {
    struct Track {
        Asset<Instrument> instrument;
        std::string notes;
        /// With a figure, `notes` are chords, and the figure says how they are played.
        std::string figure;
        /// Seconds a step; 0 takes the clip's.
        float step = 0;
        float at = 0, gain = 1, pan = 0;
        /// How much of the track goes to the echo and the room.
        float wet = 1;

        FIELDS(instrument, notes, figure, step, at, gain, pan, wet)
    };

    std::vector<Tone> tones;
    std::vector<Track> tracks;

    std::map<std::string, std::string> phrases;
    float step = 0.1f;
    /// How late every second step comes, as a share of a step.
    float swing = 0;
    int bar = 0;
    /// Ends where it began. Shorter tracks repeat until the longest is through.
    bool loop = false;

    /// Decibels above the loudness that all clips are brought to.
    float level = 0;
    /// The most semitones by which one play may differ in pitch, so that a frequent sound does not tire.
    float vary = 0;
    float echo = 0, echoTime = 0.1f;
    float room = 0, roomTime = 0.8f;

    FIELDS(tones, tracks, phrases, step, swing, bar, loop, level, vary, echo, echoTime, room, roomTime)

    /// Loads the instruments and reads the notes. Throws `std::invalid_argument` when they are wrong.
    Score ToScore() const;
};

} // namespace Velkor
