#include "Engine/Data/LargeNumberCodec.h"

namespace Velkor {
namespace {

struct Stored {
    double mantissa = 0;
    int64_t exponent = 0;

    void Describe(auto& fields) { fields.AddAll("Mantissa, Exponent", mantissa, exponent); }
};

} // namespace

void FieldCodec<LargeNumber>::Read(LargeNumber& value, const Json& json, Reader& reader) {
    Stored stored;
    if (json.If<Json::Object>())
        ReadValue(stored, json, reader);
    else
        ReadValue(stored.mantissa, json, reader);
    value = LargeNumber(stored.mantissa, stored.exponent);
}

Json FieldCodec<LargeNumber>::Write(const LargeNumber& value) {
    const Stored stored{value.Mantissa(), value.Exponent()};
    // Between 1 and 10 a double cannot tell all sixteen-digit numbers apart, so the few that would change go as they
    // are.
    constexpr int64_t SixteenDigits = 15;
    if (stored.exponent == SixteenDigits && LargeNumber(stored.mantissa, stored.exponent) != value)
        return ToJson(Stored{value.ToDouble(), 0});
    return ToJson(stored);
}

} // namespace Velkor
