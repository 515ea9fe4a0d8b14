#pragma once

namespace Velkor {

enum class VibrationMode { Selection, Light, Medium, Heavy };

class IVibrationManager {
public:
    virtual ~IVibrationManager() = default;

    /// Does nothing while the player has vibration switched off.
    virtual void Vibrate(VibrationMode mode) = 0;
};

} // namespace Velkor
