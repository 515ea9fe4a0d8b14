#pragma once

#include "Engine/Data/Http.h"

namespace Velkor {

class IPing {
public:
    virtual ~IPing() = default;

    /// Asks for the address, to learn whether the network is there. Always completes, in a later frame.
    virtual TaskOf<HttpResponse> Ping(std::string url, float timeoutSeconds) = 0;
};

} // namespace Velkor
