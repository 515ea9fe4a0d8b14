/*
 * Reads the text of notes into a pattern, and plays chords through a figure. `Append` splits the
 * text into words and repeats them, `AppendWord` handles each, and a phrase leads back into
 * `Append`. All write to one `Pattern`, whose `steps` is both its length so far and the place of
 * the next note.
 */
#include "Engine/Audio/Notation.h"

#include <charconv>

namespace Velkor {
namespace {

constexpr int DeepestPhrase = 8;
constexpr int LargestCount = 4096;
constexpr float Accented = 1.3f, Soft = 0.55f;

[[noreturn]] void Refuse(std::string_view word, std::string_view reason) {
    throw std::invalid_argument(fmt::format("\"{}\" {}", word, reason));
}

/// Takes the text up to the next `separator` off the front.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and there is nothing more to remove.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

/// Takes a closing `sign` and its number off the word; 1 without one.
int TakeCount(std::string_view& word, char sign) {
    const size_t at = word.rfind(sign);
    if (at == std::string_view::npos)
        return 1;
    int count = 0;
    const char* end = word.data() + word.size();
    // `count` stays 0 when digits are missing or the number overflows, so "A4:" is refused as well
    // as "A4:2x".
    if (std::from_chars(word.data() + at + 1, end, count).ptr != end || count < 1 || count > LargestCount)
        Refuse(word, "has a bad count");
    word = word.substr(0, at);
    return count;
}

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

int ParsePitch(std::string_view name) {
    if (name == "x")
        return 0;
    // In a figure, a digit is the number of a held note; 0, like "x", strikes them all.
    if (name.size() == 1 && IsDigit(name[0]))
        return name[0] - '0';

    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || !IsDigit(name.back()))
        Refuse(name, "is not a note");
    constexpr std::array FromA{0, 2, -9, -7, -5, -4, -2};
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // Semitones from A4. Octaves begin at C, so C4 is -9 and C5 is 3; Bb3 is 2 - 1 - 12 = -11.
    return FromA[static_cast<size_t>(name[0] - 'A')] + accidental + 12 * (name.back() - '4');
}

void AppendChord(Pattern& pattern, std::string_view chord, int length) {
    const float velocity = chord.ends_with('!') ? Accented : chord.ends_with('?') ? Soft : 1;
    if (velocity != 1)
        chord.remove_suffix(1);
    // The body runs even for an empty chord, so that `ParsePitch` refuses a lone "!".
    do
        pattern.notes.push_back({pattern.steps, length, ParsePitch(TakeUntil(chord, '+')), velocity});
    while (!chord.empty());
}

void Tie(Pattern& pattern, int length) {
    // Lengthens the notes that end right here, such as a whole chord; after a rest there are none.
    for (auto note = pattern.notes.rbegin(); note != pattern.notes.rend(); ++note) {
        if (note->step + note->length != pattern.steps)
            break;
        note->length += length;
    }
}

void Append(const Notation& notation, Pattern& pattern, std::string_view text, int depth);

void AppendWord(const Notation& notation, Pattern& pattern, std::string_view word, int depth) {
    if (word == "|") {
        if (notation.bar > 0 && pattern.steps % notation.bar != 0)
            Refuse(word, fmt::format("stands inside bar {}", pattern.steps / notation.bar + 1));
    } else if (word.starts_with('$')) {
        const auto phrase = notation.phrases.find(word.substr(1));
        if (phrase == notation.phrases.end())
            Refuse(word, "is not a phrase");
        // This also ends a phrase that contains itself.
        if (depth == DeepestPhrase)
            Refuse(word, "is nested too deeply");
        Append(notation, pattern, phrase->second, depth + 1);
    } else {
        const int length = TakeCount(word, ':');
        if (word == "-")
            Tie(pattern, length);
        else if (word != ".")
            AppendChord(pattern, word, length);
        // Moves last, as the calls above need the step where this word starts.
        pattern.steps += length;
    }
}

void Append(const Notation& notation, Pattern& pattern, std::string_view text, int depth) {
    while (!text.empty()) {
        std::string_view word = TakeUntil(text, ' ');
        if (word.empty())
            continue;
        // The repeat comes off before the length, so "C4:2*3" is three notes of two steps, and
        // "C4*3:2" is refused.
        for (int times = TakeCount(word, '*'); times > 0; --times)
            AppendWord(notation, pattern, word, depth);
    }
}

} // namespace

Pattern Notation::Parse(std::string_view text) const {
    Pattern pattern;
    Append(*this, pattern, text, 0);
    return pattern;
}

Pattern ApplyFigure(const Pattern& chords, const Pattern& figure) {
    Pattern played{.steps = chords.steps};
    // A figure without steps would never advance, so it plays nothing.
    for (int start = 0; figure.steps > 0 && start < chords.steps; start += figure.steps) {
        for (const Note& stroke : figure.notes) {
            const int step = start + stroke.step;
            int number = 0;
            for (const Note& held : chords.notes) {
                const int left = held.step + held.length - step;
                if (held.step > step || left <= 0)
                    continue;
                // Counts the notes held at this step in written order: "A3+C4+E4:4" with the
                // figure "1 2 3 2" gives A3, C4, E4, C4. A number beyond the chord is silent.
                if (++number == stroke.pitch || stroke.pitch == 0)
                    played.notes.push_back(
                        {step, std::min(stroke.length, left), held.pitch, held.velocity * stroke.velocity});
            }
        }
    }
    return played;
}

} // namespace Velkor
