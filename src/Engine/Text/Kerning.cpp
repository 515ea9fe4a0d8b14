/*
 * Finds how far a pair of glyphs is moved together or apart. The constructor notes where the pair
 * subtables lie; Between asks them in order through LookUp and keeps each answer, also that there
 * is none. Offsets in the table count from the structure that holds them, hence the sums of a
 * start and a Word.
 */
#include "Engine/Text/Kerning.h"

#include <bit>

namespace Velkor {

constexpr uint32_t PairLookup = 2, ExtensionLookup = 9, AdvanceBit = 4;

Kerning::Kerning(std::vector<uint8_t> table) : _table(std::move(table)) {
    const size_t lookups = Word(8);
    for (size_t i = 0; i < Word(lookups); ++i) {
        const size_t lookup = lookups + Word(lookups + 2 + i * 2);
        for (size_t k = 0; k < Word(lookup + 4); ++k) {
            // An extension only points on, with an offset of 32 bits that counts from itself and
            // is read as two words.
            const size_t at = lookup + Word(lookup + 6 + k * 2);
            if (Word(lookup) == PairLookup)
                _subtables.push_back(at);
            else if (Word(lookup) == ExtensionLookup && Word(at + 2) == PairLookup)
                _subtables.push_back(at + (Word(at + 4) << 16 | Word(at + 6)));
        }
    }
}

int Kerning::Between(uint32_t first, uint32_t second) {
    const uint32_t pair = first << 16 | second;
    // The shift leaves the top 10 bits, one of the 1024 places. Pairs that share a place replace
    // each other there but stay in `_known`.
    Recent& recent = _recent[(pair ^ pair >> 16) * 0x9E3779B1u >> 22];
    if (recent.pair == pair)
        return recent.adjustment;
    const auto [entry, isNew] = _known.try_emplace(pair, 0);
    for (size_t i = 0; isNew && i < _subtables.size(); ++i)
        if (const std::optional<int> adjustment = LookUp(_subtables[i], first, second)) {
            entry->second = *adjustment;
            break;
        }
    recent = {pair, entry->second};
    return entry->second;
}

// The glyph's number within the covered set. A range from 10 to 20 that starts at number 5 gives 7
// for glyph 12.
std::optional<uint32_t> Kerning::CoverageIndex(size_t at, uint32_t glyph) const {
    const bool isList = Word(at) == 1;
    for (uint32_t i = 0; i < Word(at + 2); ++i) {
        const size_t entry = at + 4 + i * (isList ? 2 : 6);
        if (glyph >= Word(entry) && glyph <= Word(isList ? entry : entry + 2))
            return isList ? i : Word(entry + 4) + glyph - Word(entry);
    }
    return {};
}

uint32_t Kerning::ClassOf(size_t at, uint32_t glyph) const {
    if (Word(at) == 1) {
        // A glyph below the first wraps round to a huge number and so fails the test as well.
        const uint32_t index = glyph - Word(at + 2);
        return index < Word(at + 4) ? Word(at + 6 + index * 2) : 0;
    }
    for (size_t range = at + 4; range < at + 4 + Word(at + 2) * 6; range += 6)
        if (glyph >= Word(range) && glyph <= Word(range + 2))
            return Word(range + 4);
    return 0;
}

// Empty lets Between try the next subtable, while an adjustment of 0 ends the search.
std::optional<int> Kerning::LookUp(size_t at, uint32_t first, uint32_t second) const {
    const std::optional<uint32_t> covered = CoverageIndex(at + Word(at + 2), first);
    const uint32_t format = Word(at + 4);
    if (!covered || !(format & AdvanceBit))
        return {};

    // A record has one word for each bit of the two glyphs' formats.
    const size_t recordSize = 2 * (std::popcount(format) + std::popcount(Word(at + 6)));
    // Words stand in the order of their bits, so the lower bits that are set tell how many to
    // skip: format 5 skips one. The cast restores the sign, so 0xFFCE is -50.
    const auto advanceIn = [&](size_t record) {
        return static_cast<int16_t>(Word(record + 2 * std::popcount(format & (AdvanceBit - 1))));
    };
    if (const bool byClasses = Word(at) == 2; byClasses) {
        const size_t row = ClassOf(at + Word(at + 8), first), column = ClassOf(at + Word(at + 10), second);
        return advanceIn(at + 16 + (row * Word(at + 14) + column) * recordSize);
    }
    // Each first glyph has its own list, whose records are the second glyph followed by the
    // values.
    const size_t pairs = at + Word(at + 10 + *covered * 2);
    for (size_t i = 0; i < Word(pairs); ++i)
        if (const size_t pair = pairs + 2 + i * (2 + recordSize); Word(pair) == second)
            return advanceIn(pair + 2);
    return {};
}

} // namespace Velkor
