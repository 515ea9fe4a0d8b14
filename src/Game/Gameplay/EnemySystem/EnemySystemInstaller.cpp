/*
 * Wires up what a level needs for its enemies: spawning, rates, rewards, pools, registries,
 * duplication, splats and sounds. The parts for elites depend on the current level's settings and
 * are bound only when these name an elite template. The level and the config provider must
 * therefore be resolved before the bindings are installed.
 */
#include "Game/Core/EnemySystem/EnemyConfigProvider.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Gameplay/EnemySystem/Effects/EnemySfxHandler.h"
#include "Game/Gameplay/EnemySystem/Effects/SplatEffect.h"
#include "Game/Gameplay/EnemySystem/Elite/EliteKillReward.h"
#include "Game/Gameplay/EnemySystem/Elite/EliteSpawner.h"
#include "Game/Gameplay/EnemySystem/EnemyClickSpeedController.h"
#include "Game/Gameplay/EnemySystem/EnemyKillReward.h"
#include "Game/Gameplay/EnemySystem/EnemyRateHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"
#include "Game/Gameplay/EnemySystem/EnemySpawner.h"

namespace Velkor {

namespace Gameplay {

class EnemySystemInstaller : public Installer {
public:
    Template enemyTemplate, splatEffectTemplate;
    FIELDS(enemyTemplate, splatEffectTemplate)

private:
    void InstallBindings(Container& container) override {
        // EliteSpawner is bound to the same interface further down, so a level with elites has two
        // such savers here and one without has a single one.
        container.Bind<EnemySpawner>().As<ISavedSession>();
        container.Bind<EnemyRateHandler>().As<IEnemySpawnRate, IEliteSpawnRate>();
        container.Bind<EnemyKillReward>().As<IEnemyKillReward, IEnemyDamageReward>().Eager();
        // The same test guards the duplicator and InstallElites; the three must agree, or elite
        // services would be bound without their factory and config.
        if (HasElites())
            container.Bind<EliteKillReward>().Eager();
        container.Bind<EnemyPool>().With(PoolSettings{enemyTemplate, 30, "Enemies", EnemyInstaller::Install});
        container.Bind<Enemy::Factory>();
        container.Bind<EnemyGlobalSpeedController>();
        container.Bind<EnemyClickSpeedController>();
        container.Bind<EnemyRegistry>();
        // Bound even in a level without elites, so whoever asks for the registry finds an empty
        // list.
        container.Bind<EliteEnemyRegistry>();
        container.Bind<EnemyDuplicator>();
        if (HasElites())
            container.Bind<EliteDuplicator>();
        container.Bind<SplatEffect::Pool>().With(PoolSettings{splatEffectTemplate, 15, "Splat Effects"});
        container.Bind<SplatEffectManager>();
        container.Bind<EnemyDeathSoundHandler>();
        InstallElites(container);
    }

    /// A level that names no elite has none.
    bool HasElites() const { return static_cast<bool>(_currentLevel->LevelSettings().eliteEnemyTemplate); }

    void InstallElites(Container& container) const {
        if (!HasElites())
            return;
        // Read only after the check above, because the preset is taken from the template and
        // followed at once.
        const Template& eliteTemplate = _currentLevel->LevelSettings().eliteEnemyTemplate;
        container.Bind<EliteSpawner>().As<ISavedSession>();
        // The config belongs to the preset that the template itself carries, so changing the
        // level's elite template changes the config with it.
        container.BindValue(_configProvider->GetEliteConfig(*EliteEnemy::PresetOf(eliteTemplate)));
        container.Bind<EliteEnemy::Factory>().With(eliteTemplate);
    }

    Injected<ICurrentLevel> _currentLevel{this};
    Injected<EnemyConfigProvider> _configProvider{this};
};

} // namespace Gameplay

REGISTER_COMPONENT(Gameplay::EnemySystemInstaller)

} // namespace Velkor
