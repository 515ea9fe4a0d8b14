/*
 * Turns a vibration mode into a haptic call, provided the player's switch is on and the device has
 * haptics.
 */
#include "Game/Services/Haptic/VibrationManager.h"

#include "Game/Core/Preferences/IVibrationPreferences.h"
#include "Platform/Haptics.h"

namespace Velkor {

void VibrationManager::Initialize() {
    // Keeps a copy of the switch, so `Vibrate` need not ask the preferences.
    _vibrationSettings.VibrationEnabled().Subscribe(*this, [this](bool on) { _vibrationOn = on; });
}

void VibrationManager::Vibrate(VibrationMode mode) {
    if (!_vibrationOn || !_haptics)
        return;
    switch (mode) {
    case VibrationMode::Selection: return _haptics->Selection();
    case VibrationMode::Light: return _haptics->Impact(HapticImpact::Light);
    case VibrationMode::Medium: return _haptics->Impact(HapticImpact::Medium);
    case VibrationMode::Heavy: return _haptics->Impact(HapticImpact::Heavy);
    }
    // Reached by a mode without a case above, which gets the plain vibration.
    _haptics->Vibrate();
}

void VibrationInstaller::Install(Container& container) {
    container.Bind<VibrationManager>().As<IVibrationManager>();
}

} // namespace Velkor
