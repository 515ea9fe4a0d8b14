#pragma once

#include <string>

namespace Velkor {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    /// Shows a web page. Links come from remote data too, so any other kind of address is logged and refused.
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace Velkor
