#pragma once

#include <string>

namespace Velkor {

/// Where the attribution service says that an install came from.
struct AttributionInfo {
    std::string campaign;
    std::string network;
    std::string adGroup;
    std::string creative;
};

} // namespace Velkor
