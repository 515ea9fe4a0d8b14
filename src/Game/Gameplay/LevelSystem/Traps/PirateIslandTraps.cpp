#include "Game/Gameplay/LevelSystem/Traps/BoulderTrap.h"
#include "Game/Gameplay/LevelSystem/Traps/CannonTrap.h"
#include "Game/Gameplay/LevelSystem/Traps/PirateIslandAnchorTrap.h"

namespace Velkor {

// The pirate island's kinds.

class PirateIslandCannonTrap : public CannonTrap {};
class CrabTrap : public HitSoundTrapView {};

void BoulderTrap::SpawnBoulder() {
    // It keeps the heading of its template, whichever way the trap faces.
    BoulderProjectile& boulder = _boulderPool->Spawn(Object().Position());
    boulder.SetSpeed(5 + 0.25f * static_cast<float>(SpeedLevel() - 1));
    boulder.OnComplete = {*this, [this, &boulder] { _boulderPool->Despawn(boulder); }};
}

void BoulderTrap::HandleCreated() {
    components.animator->On("SpawnBoulder").Subscribe(*this, &BoulderTrap::SpawnBoulder);
}

REGISTER_COMPONENT(PirateIslandCannonTrap)
REGISTER_COMPONENT(CrabTrap)
REGISTER_COMPONENT(PirateIslandAnchorTrap)
REGISTER_COMPONENT(BoulderTrap)

} // namespace Velkor
