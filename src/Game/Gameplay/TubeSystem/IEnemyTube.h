#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Reactive.h"

namespace Velkor {

/// Makes one more enemy or elite at every call.
class IEnemySpawnAction {
public:
    virtual ~IEnemySpawnAction() = default;

    virtual void Spawn(Vec3 position, Quat rotation) const = 0;
};

/// The equipped tube, which decides where and when an enemy comes out.
class IEnemyTube {
public:
    virtual ~IEnemyTube() = default;

    /// A factor on the spawn rate.
    virtual const Reactive<float>& SpawnSpeed() const = 0;
    /// How many enemies one spawn yields; only for showing the rate.
    virtual float SpawnSpeedSilentMultiplier() const = 0;
    /// The action may be kept for later, so it must last as long as the level.
    virtual void AddEnemy(const IEnemySpawnAction& spawnAction) = 0;
};

} // namespace Velkor
