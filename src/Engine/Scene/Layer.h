#pragma once

#include "Engine/Data/Fields.h"

namespace Velkor {

/// A set of layers. Cameras and physics queries pick objects by them.
struct LayerMask {
    static constexpr uint32_t Everything = ~0u;

    uint32_t bits = Everything;

    /// From names with commas between: "Enemy, Ground". "All" is every layer, and "!Ground" takes one away.
    /// A name gets its bit when it is first seen; there is room for 32.
    static LayerMask Of(std::string_view names);
    /// The layer of an object that names none.
    static LayerMask Default() { return {1}; }

    bool Overlaps(LayerMask other) const { return (bits & other.bits) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldCodec<LayerMask> {
    static void Read(LayerMask& mask, const Json& json, Reader& reader);
};

} // namespace Velkor
