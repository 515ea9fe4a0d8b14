#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

// The kinds of the kitchen, which differ only in their templates.

class BoxingGloveTrap : public HitSoundTrapView {};
class ForkTrap : public HitSoundTrapView {};
class RotatingGrinderTrap : public AnimatedTrapView {};
class SpatulaHammerTrap : public HitSoundTrapView {};

REGISTER_COMPONENT(BoxingGloveTrap)
REGISTER_COMPONENT(ForkTrap)
REGISTER_COMPONENT(RotatingGrinderTrap)
REGISTER_COMPONENT(SpatulaHammerTrap)

} // namespace Velkor
