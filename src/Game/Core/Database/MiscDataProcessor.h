#pragma once

#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

/// One-time flags that belong to no other record.
struct MiscData {
    static constexpr const char* FileName = "Misc.json";

    bool isFreshStartSeen = false;
    FIELDS(isFreshStartSeen)
};

class MiscDataProcessor : public DataProcessor<MiscData> {};

} // namespace Velkor
