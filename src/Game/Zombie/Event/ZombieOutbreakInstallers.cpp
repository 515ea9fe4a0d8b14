/*
 * Declares the signals for joining the outbreak and for a stage's start, completion and failure,
 * and binds the outbreak's event and reward handler for the code that injects them.
 */
#include "Game/Zombie/Event/ZombieOutbreakInstallers.h"

#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Zombie/Event/ZombieOutbreakEvent.h"

namespace Velkor {

void LiveOpsInstaller::Install(Container& container) {
    container.DeclareSignals<ZombieEventJoinSignal, ZombieStageStartSignal, ZombieStageCompleteSignal,
                             ZombieStageFailedSignal>();
}

void ZombieOutbreakInstaller::Install(Container& container) {
    container.Bind<ZombieOutbreakRewardHandler>();
    container.Bind<ZombieOutbreakEvent>().As<ILiveEvent>();
}

} // namespace Velkor
