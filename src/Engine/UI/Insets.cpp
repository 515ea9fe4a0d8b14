/*
 * Reads margins, taking a bare number as a list of one.
 */
#include "Engine/UI/Insets.h"

namespace Velkor {

void FieldCodec<Insets>::Read(Insets& insets, const Json& json, Reader& reader) {
    std::vector<float> values;
    ReadValue(values, json.IsNumber() ? Json(Json::Array{json}) : json, reader);
    const size_t count = values.size();
    if (count != 1 && count != 2 && count != 4)
        reader.Fail("one, two or four numbers are needed");
    // Short lists repeat: 8 and 4 give left 8, top 4, right 8, bottom 4.
    insets = {values[0], values[1 % count], values[2 % count], values[3 % count]};
}

} // namespace Velkor
