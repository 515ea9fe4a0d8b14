#pragma once

#include "Game/Gameplay/LevelSystem/Projectiles/BoulderProjectile.h"
#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

/// Lets a boulder go at its clip's event "SpawnBoulder". The boulder keeps its own heading, which is the world's +z,
/// and rolls until the finish, faster at each speed level: so a level with boulders runs straight from here along +z.
class BoulderTrap : public AnimatedTrapView {
public:
    void SpawnBoulder();

private:
    void HandleCreated() override;

    Injected<BoulderProjectile::Pool> _boulderPool{this};
};

} // namespace Velkor
