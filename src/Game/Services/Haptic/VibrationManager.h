/*
 * Declares the vibration service and its installer; callers reach it as `IVibrationManager`.
 */
#pragma once

#include "Game/Core/Audio/IVibrationManager.h"

namespace Velkor {

class IHaptics;
class IVibrationPreferences;

class VibrationManager : public Service, public IVibrationManager {
public:
    void Initialize() override;
    void Vibrate(VibrationMode mode) override;

private:
    IVibrationPreferences& _vibrationSettings = Inject();
    /// Null on a device that cannot vibrate.
    IHaptics* _haptics = Inject();
    // Off until the subscription made in `Initialize` delivers true, so earlier calls do nothing.
    bool _vibrationOn = false;
};

struct VibrationInstaller {
    static void Install(Container& container);
};

} // namespace Velkor
