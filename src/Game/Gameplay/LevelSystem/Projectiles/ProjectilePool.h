#pragma once

#include "Engine/Scene/Pool.h"

namespace Velkor {

/// A projectile is active from when it is taken until it is given back, and giving it back twice is harmless.
template <class TProjectile>
class ProjectileMemoryPool : public Pool<TProjectile> {};

/// Binds the pool of one kind of projectile. A template names it through a class derived for that kind.
template <class TProjectile, std::derived_from<ProjectileMemoryPool<TProjectile>> TPool = typename TProjectile::Pool>
class ProjectilePoolInstaller : public Installer {
public:
    Template projectileTemplate;
    int initialSize = 10;
    FIELDS(projectileTemplate, initialSize)

private:
    void InstallBindings(Container& container) override {
        container.Bind<TPool>().With(PoolSettings{projectileTemplate, initialSize, "Projectiles"});
    }
};

} // namespace Velkor
