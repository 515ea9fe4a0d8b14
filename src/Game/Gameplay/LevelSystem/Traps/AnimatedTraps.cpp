/*
 * Registers traps that add no code of their own: those based on HitSoundTrapView play a sound at
 * their clip's event, while BarGateTrap has only the clock.
 */
#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

// The kinds that differ only in their templates.

class AutumnForestTrap : public HitSoundTrapView {};
class BarGateTrap : public AnimatedTrapView {};
class FloorSpikeTrap : public HitSoundTrapView {};
class HammerTrap : public HitSoundTrapView {};
class SpikeGateTrap : public HitSoundTrapView {};

REGISTER_COMPONENT(AutumnForestTrap)
REGISTER_COMPONENT(BarGateTrap)
REGISTER_COMPONENT(FloorSpikeTrap)
REGISTER_COMPONENT(HammerTrap)
REGISTER_COMPONENT(SpikeGateTrap)

} // namespace Velkor
