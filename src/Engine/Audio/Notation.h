#pragma once

#include "Engine/Core/Standard.h"

namespace Velkor {

struct Note {
    int step = 0;
    int length = 1;
    /// Semitones above A4, the pitch that instruments are written at. In a figure, the number of a note of the chord.
    int pitch = 0;
    float velocity = 1;

    bool operator==(const Note&) const = default;
};

struct Pattern {
    /// In the order in which they begin.
    std::vector<Note> notes;
    int steps = 0;
};

/// Reads the text in which tunes and rhythms are written; docs/sound.md has the signs.
struct Notation {
    /// What `$name` stands for.
    std::map<std::string, std::string, std::less<>> phrases;
    /// The steps in a bar, which every bar line is checked against; 0 checks nothing.
    int bar = 0;

    /// Throws `std::invalid_argument`, naming the word that is wrong.
    Pattern Parse(std::string_view text) const;
};

/// Plays `figure` over and over, each time on the notes that `chords` holds at that step.
Pattern ApplyFigure(const Pattern& chords, const Pattern& figure);

} // namespace Velkor
