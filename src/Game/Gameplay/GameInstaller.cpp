#include "Engine/Render/Camera.h"
#include "Game/Core/Stronghold/BuildingSkillDefinition.h"
#include "Game/Gameplay/BonusSystem/GameBonuses.h"
#include "Game/Gameplay/EnemySystem/StrongholdLuckyLootReward.h"
#include "Game/Gameplay/LevelSystem/PlaytimeCalculatorDebug.h"
#include "Game/Gameplay/SavedSession/SavedSessionManager.h"
#include "Game/Gameplay/SessionDatabase.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Game/Gameplay/Upgrades/StrongholdCostDecorators.h"
#include "Game/Gameplay/Upgrades/UpgradesInstaller.h"
#include "Game/Services/Audio/StageBackgroundMusicPlayer.h"

namespace Velkor {

namespace Gameplay {

/// The currencies, upgrades and bonuses of a level. The saved session comes last, to find the bonuses running.
class GameInstaller : public Installer {
    static constexpr int SetUpFrameRate = 120;

    void InstallBindings(Container& container) override {
        // While the level is set up; once it has loaded, the frame-rate service sets the level's own.
        Runtime::Current().targetFrameRate = SetUpFrameRate;
        container.Bind<SessionDatabase>().As<ISessionDatabase>();
        // A new player comes here before Home, and should not play in silence.
        container.Bind<StageBackgroundMusicPlayer>();
        UpgradesInstaller::Install(container);
        container.Bind<PlaytimeCalculatorDebug>();
        BonusInstaller::Install(container);
        container.Bind<SavedSessionManager>();
    }
};

} // namespace Gameplay

class PlayerStatsInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<PlayerStats>().As<IDamageStat, IBrickBoostStat>();
    }
};

class CameraInstaller : public Installer {
public:
    Ref<Camera> mainCamera;
    FIELDS(mainCamera)

private:
    void InstallBindings(Container& container) override { container.BindInstance(mainCamera); }
};

/// What the skills of the stronghold's bank do in a level.
class StrongholdGameplayInstaller : public Installer {
public:
    Asset<BuildingSkillDefinition> trapCostSkillDefinition, speedCostSkillDefinition, luckyLootSkillDefinition;
    FIELDS(trapCostSkillDefinition, speedCostSkillDefinition, luckyLootSkillDefinition)

private:
    void InstallBindings(Container& container) override {
        container.Bind<StrongholdLuckyLootReward>().With(luckyLootSkillDefinition);
        container.Decorate<ITrapUpgradeCostProvider, StrongholdTrapCostDecorator>().With(*trapCostSkillDefinition);
        container.Decorate<ISpeedUpgradeCostProvider, StrongholdSpeedCostDecorator>().With(*speedCostSkillDefinition);
    }
};

REGISTER_COMPONENT(Gameplay::GameInstaller)
REGISTER_COMPONENT(PlayerStatsInstaller)
REGISTER_COMPONENT(CameraInstaller)
REGISTER_COMPONENT(StrongholdGameplayInstaller)

} // namespace Velkor
