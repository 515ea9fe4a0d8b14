/*
 * Turns lists of layer names into masks, giving each new name the next free bit.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Core/Strings.h"
#include "Engine/Data/Codecs.h"

namespace Velkor {
namespace {

uint32_t BitsOf(std::string_view name) {
    static std::vector<std::string> known{"Default"};
    if (name == "All")
        return LayerMask::Everything;
    const auto index = static_cast<size_t>(std::ranges::find(known, name) - known.begin());
    // Only a 33rd name gets here, as a known one has an index below 32.
    if (index >= 32)
        throw DataError(fmt::format("There is no room for the layer \"{}\"", name));
    if (index == known.size())
        known.emplace_back(name);
    return 1u << index;
}

} // namespace

LayerMask LayerMask::Of(std::string_view names) {
    // A list that opens with "!" starts full: with Ground at bit 1, "!Ground" gives 0xFFFFFFFD and
    // "Ground" gives 2.
    uint32_t bits = Trim(names).starts_with('!') ? Everything : 0;
    for (const std::string_view name : Split(names, ","))
        bits = name.starts_with('!') ? bits & ~BitsOf(name.substr(1)) : bits | BitsOf(name);
    return {bits};
}

void FieldCodec<LayerMask>::Read(LayerMask& mask, const Json& json, Reader& reader) {
    std::string names;
    ReadValue(names, json, reader);
    mask = LayerMask::Of(names);
}

} // namespace Velkor
