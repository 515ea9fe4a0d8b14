#include "Engine/Scene/InstallerOf.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Gameplay/LevelSystem/Traps/LevelTrapHandler.h"
#include "Game/Zombie/Level/ZombieBase.h"
#include "Game/Zombie/Level/ZombieLevelServices.h"
#include "Game/Zombie/Level/ZombieTurrets.h"
#include "Game/Zombie/Level/ZombieWaves.h"
#include "Game/Zombie/Meat/Meat.h"
#include "Game/Zombie/StageEnd/GameRewardController.h"
#include "Game/Zombie/StageEnd/LevelProgressController.h"

// The zombie level's installers. The scene lists them in the order in which its services come to life: the enemy
// installer's spawner must hear the start of the waves, which the tutorial may fire as it initialises.

namespace Velkor::ZombieOutbreak {

/// The running values, the upgrades, the threat and the base.
class GameInstaller final : public Installer {
    void InstallBindings(Container& container) override {
        BonusInstaller::Install(container);
        container.Bind<SessionDatabase>().As<SessionDatabase, ISessionDatabase>().Eager();
        container.Bind<FreeMeatHandler>();
        container.Bind<GameRewardController>();
        container.Bind<StageFailHandler>();
        container.Bind<LevelUpgradesController>()
            .As<LevelUpgradesController, ITrapUpgradeHandler, ISpeedUpgradeHandler, IDamageUpgradeHandler,
                IDamageStat>()
            .Eager();
        container.Bind<ThreatLevelController>();
        container.Bind<ZombieBaseController>();
        container.DeclareSignals<GameStartedSignal, BaseDestroyedSignal>();
    }
};

/// The stage: its settings, its upgrade levels as the traps read them, its index and its progress.
class LevelSystemInstaller final : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<ZombieLevelStats>().As<ITrapStat, ISpeedStat>();
        container.BindValue(*ZombieLevelSettings::ForStage(_zombieDataProcessor->Data().currentStage));
        container.Bind<LevelController>().As<ILevelController>();
        container.Bind<LevelProgressController>().As<ILevelProgress>();
        // Shadows the app-wide one: a completion stays within the level.
        container.DeclareSignals<ZombieStageCompleteSignal>();
    }

    Injected<ZombieDataProcessor> _zombieDataProcessor{this};
};

/// The field: its spawn point and its turrets, which the shared trap handler switches on as the turret level rises.
class LevelInstaller final : public Installer {
public:
    Ref<LevelView> levelView;
    FIELDS(levelView)

private:
    void InstallBindings(Container& container) override {
        container.BindInstance(levelView);
        container.Bind<LevelTrapHandler>();
        container.Bind<LevelTurretsHandler>();
        container.BindValue(levelView->Settings.trapSettings);
    }
};

} // namespace Velkor::ZombieOutbreak

namespace Velkor {

REGISTER_COMPONENT(ZombieOutbreak::GameInstaller)
REGISTER_COMPONENT(ZombieOutbreak::LevelSystemInstaller)
REGISTER_COMPONENT(ZombieOutbreak::LevelInstaller)

} // namespace Velkor
