#pragma once

namespace Velkor {

/// Clouds that close over the screen, and part again when told to.
class ICloudTransition {
public:
    virtual ~ICloudTransition() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Velkor
