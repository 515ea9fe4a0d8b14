#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

// The garden's kinds, which differ only in their templates. The swinging log comes back here too.

class JapaneseBellTrap : public HitSoundTrapView {};
class JapaneseMovingSpikeTrap : public HitSoundTrapView {};
class JapaneseSpikeTrap : public HitSoundTrapView {};

REGISTER_COMPONENT(JapaneseBellTrap)
REGISTER_COMPONENT(JapaneseMovingSpikeTrap)
REGISTER_COMPONENT(JapaneseSpikeTrap)

} // namespace Velkor
