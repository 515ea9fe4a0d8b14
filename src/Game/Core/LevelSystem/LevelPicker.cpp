/*
 * Replays the picks from the first stage past the authored levels up to the one asked for. Each
 * stage seeds a generator of its own from its index, and a small ring of the latest picks lets a
 * stage redraw repeats. Nothing is kept between calls.
 */
#include "Game/Core/LevelSystem/LevelPicker.h"

namespace Velkor::LevelPicker {
namespace {

constexpr int SeedOffset = 421;
constexpr int RecentPicks = 5;

/// Knuth's subtractive generator. Which level a player is on depends on its every step, so it must never change.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(int64_t seed) {
        int64_t previous = _slots[55] = Seed - seed;
        int64_t next = 1;
        for (int i = 1; i < 55; ++i) {
            const int64_t slot = _slots[21 * i % 55] = next;
            next = Subtract(previous, next);
            previous = slot;
        }
        for (int round = 0; round < 4; ++round)
            for (int k = 1; k <= 55; ++k)
                _slots[k] = Subtract(_slots[k], _slots[1 + (k + 30) % 55]);
    }

    /// From `from` up to, but not including, `end`.
    int Next(int from, int end) {
        _lead = _lead % 55 + 1;
        _lag = _lag % 55 + 1;
        // The cap keeps the fraction below 1, so `end` itself is not returned.
        _slots[_lead] = std::min(Subtract(_slots[_lead], _slots[_lag]), Modulus - 1);
        return from + static_cast<int>(_slots[_lead] * (1.0 / Modulus) * (end - from));
    }

private:
    static constexpr int64_t Modulus = 2147483647;
    static constexpr int64_t Seed = 161803398;

    static int64_t Subtract(int64_t a, int64_t b) { return a < b ? a - b + Modulus : a - b; }

    int64_t _slots[56] = {};
    int _lead = 0;
    int _lag = 21;
};

} // namespace

int GetLevelFor(int levelIndex) {
    int pick = levelIndex;
    std::array<int, RecentPicks> recent{};
    // A pick can depend on the five before it, so the replay cannot skip ahead. The 64-bit index
    // lets the loop end even at the largest int.
    for (int64_t index = LevelCount; index <= levelIndex; ++index) {
        SubtractiveGenerator generator(index + SeedOffset);
        // Indices 56 to 60 fill the ring unchecked, as its starting zeros would wrongly bar level
        // 0. Index 61 checks all five, then overwrites slot 1, which index 56 wrote.
        const bool avoidsRepeats = index >= LevelCount + RecentPicks;
        do
            pick = generator.Next(0, LevelCount);
        while (avoidsRepeats && std::count(recent.begin(), recent.end(), pick));
        recent[index % RecentPicks] = pick;
    }
    return pick;
}

} // namespace Velkor::LevelPicker
