#pragma once

#include <string_view>

namespace Velkor {

/// The device's key-value store, in which the first versions kept a few flags.
class ILegacyPreferences {
public:
    virtual ~ILegacyPreferences() = default;

    virtual int GetInt(std::string_view key, int whenAbsent) = 0;
};

} // namespace Velkor
