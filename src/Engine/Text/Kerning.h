#pragma once

#include "Engine/Core/Standard.h"

namespace Velkor {

/// The pair adjustments of an OpenType positioning table, which FreeType leaves to its callers.
class Kerning {
public:
    Kerning() = default;
    explicit Kerning(std::vector<uint8_t> table);

    /// What is added to the first glyph's advance, in the font's units.
    int Between(uint32_t first, uint32_t second);

private:
    /// Big-endian; 0 outside the table.
    uint32_t Word(size_t at) const { return at + 1 < _table.size() ? _table[at] << 8 | _table[at + 1] : 0; }
    std::optional<uint32_t> CoverageIndex(size_t at, uint32_t glyph) const;
    uint32_t ClassOf(size_t at, uint32_t glyph) const;
    std::optional<int> LookUp(size_t at, uint32_t first, uint32_t second) const;

    std::vector<uint8_t> _table;
    std::vector<size_t> _subtables;
    std::unordered_map<uint32_t, int> _known;
    /// The pairs met last, in front of `_known`: a counter that changes with every kill sets the same few again and
    /// again.
    struct Recent {
        uint32_t pair = ~0u;
        int adjustment = 0;
    };
    std::array<Recent, 1024> _recent{};
};

} // namespace Velkor
