#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

/// One of the theme's text styles, authored by its name.
struct TextStyle {
    std::string name = "default";

    bool operator==(const TextStyle&) const = default;
};

template <>
struct FieldCodec<TextStyle> {
    static void Read(TextStyle& style, const Json& json, Reader& reader);
    static Json Write(const TextStyle& style) { return style.name; }
};

} // namespace Velkor
