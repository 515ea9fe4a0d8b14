#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

// The desert's kinds, which differ only in their templates.

class DesertSawBladeTrap : public AnimatedTrapView {};
class AncientEgyptSpikeTrap : public HitSoundTrapView {};
class AncientEgyptWallTrap : public HitSoundTrapView {};
class SnakeTrap : public HitSoundTrapView {};

REGISTER_COMPONENT(DesertSawBladeTrap)
REGISTER_COMPONENT(AncientEgyptSpikeTrap)
REGISTER_COMPONENT(AncientEgyptWallTrap)
REGISTER_COMPONENT(SnakeTrap)

} // namespace Velkor
