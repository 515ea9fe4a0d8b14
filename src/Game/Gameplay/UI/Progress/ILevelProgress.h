#pragma once

#include "Engine/Core/LargeNumber.h"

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

/// Keeps the share and the text of a stage's progress as its controller last showed them.
class LevelProgressReadout : public ILevelProgress {
public:
    float ProgressValue() const override { return _progressValue; }
    const std::string& ProgressString() const override { return _progressString; }

protected:
    void ShowProgress(LargeNumber progress, LargeNumber target);

private:
    float _progressValue = 0;
    std::string _progressString;
};

} // namespace Velkor
