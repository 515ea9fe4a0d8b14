/*
 * Each enabling starts a three-second wait that ends in OnReturn, and _return holds that wait so
 * that a new one takes its place.
 */
#include "Game/Gameplay/LevelSystem/Projectiles/LavaGeyserEruption.h"

#include "Engine/Core/Waits.h"

namespace Velkor {

class LavaGeyserEruptionInstaller : public ProjectilePoolInstaller<LavaGeyserEruption> {};

REGISTER_COMPONENT(LavaGeyserEruption)
REGISTER_COMPONENT(LavaGeyserEruptionInstaller)

void LavaGeyserEruption::HandleEnabled() {
    _return = ReturnLater();
}

Task LavaGeyserEruption::ReturnLater() {
    co_await Delay(3);
    OnReturn.CallOnce();
}

} // namespace Velkor
