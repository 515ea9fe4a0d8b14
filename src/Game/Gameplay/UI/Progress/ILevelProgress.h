#pragma once

#include <string>

namespace Velkor {

class ILevelProgress {
public:
    virtual ~ILevelProgress() = default;
    /// The share of the stage's target that has been earned. It goes on past 1.
    virtual float ProgressValue() const = 0;
    /// "750/1.50m".
    virtual const std::string& ProgressString() const = 0;
};

} // namespace Velkor
