#pragma once

#include "Engine/Core/Reactive.h"

namespace Velkor {

class IVibrationPreferences {
public:
    virtual ~IVibrationPreferences() = default;

    virtual const Reactive<bool>& VibrationEnabled() const = 0;
    /// Sets the value given and saves it at once.
    virtual void ToggleVibration(bool value) = 0;
};

} // namespace Velkor
