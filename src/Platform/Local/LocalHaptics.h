/*
 * Logs haptic requests instead of moving any hardware, so that a desktop run shows what the game
 * asked for, with an impact's strength by name.
 */
#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Inject/Inject.h"
#include "Platform/Haptics.h"
#include "Platform/Local/LocalServiceLog.h"

namespace Velkor {

class LocalHaptics : public IHaptics {
public:
    void Selection() override { _log.Write("haptics", "selection"); }
    void Impact(HapticImpact strength) override { _log.Write("haptics", "impact {}", EnumName(strength)); }
    void Vibrate() override { _log.Write("haptics", "vibrate"); }

private:
    LocalServiceLog& _log = Inject();
};

} // namespace Velkor
