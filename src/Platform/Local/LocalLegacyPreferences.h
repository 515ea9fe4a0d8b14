#pragma once

#include "Engine/Data/Json.h"
#include "Platform/LegacyPreferences.h"

namespace Velkor {

/// Reads the flags from "data/preferences.json" in the data folder: one JSON object, key to number.
class LocalLegacyPreferences : public ILegacyPreferences {
public:
    int GetInt(std::string_view key, int whenAbsent) override;

private:
    std::optional<Json> _values;
};

} // namespace Velkor
