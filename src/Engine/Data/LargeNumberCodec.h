#pragma once

#include "Engine/Core/LargeNumber.h"
#include "Engine/Data/Codecs.h"

namespace Velkor {

/// {"Mantissa": 1.13, "Exponent": 2}. A plain number is read too.
template <>
struct FieldCodec<LargeNumber> {
    static void Read(LargeNumber& value, const Json& json, Reader& reader);
    static Json Write(const LargeNumber& value);
};

} // namespace Velkor
