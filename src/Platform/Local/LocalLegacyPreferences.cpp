/*
 * Looks a number up in a JSON file that is read on first use and then kept in memory.
 */
#include "Platform/Local/LocalLegacyPreferences.h"

#include "Engine/Data/Codecs.h"
#include "Engine/Data/Files.h"

namespace Velkor {

int LocalLegacyPreferences::GetInt(std::string_view key, int whenAbsent) {
    constexpr std::string_view FileName = "data/preferences.json";
    int value = whenAbsent;
    Guarded([&] {
        if (!_values) {
            // Filled first, so that a file that fails to read or parse is not tried again on the
            // next call.
            _values.emplace();
            _values = Json::Parse(Runtime::Get<Files>().Read(FileName).value_or("{}"), FileName);
        }
        if (const Json* found = _values->Find(key))
            ReadJson(value, *found, FileName);
    });
    return value;
}

} // namespace Velkor
