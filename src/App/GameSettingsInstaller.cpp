#include "Game/Core/EnemySystem/EnemyConfigProvider.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Settings/GameSettings.h"
#include "Game/Gameplay/AdBreak/AdBreakHandler.h"
#include "Game/Gameplay/LevelSystem/Traps/LevelTrapHandler.h"
#include "Game/Meta/UpgradeSystem/PlayerUpgradesConfigProvider.h"
#include "Game/Services/Audio/StageBackgroundMusicPlayer.h"
#include "Game/Store/FortuneWheel/FortuneWheelViews.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor {

/// Hands out the settings that content/Project/GameSettings.xml holds.
class GameSettingsInstaller : public Installer {
public:
    PrivacySettings privacySettings;
    UpgradeSettings upgradeSettings;
    EnemySpawnSettings enemySpawnSettings;
    StoreSettings storeSettings;
    StageBackgroundMusicPlayer::Settings backgroundMusicSettings;
    LevelTrapHandler::Effects levelTrapEffects;
    AbilitySettings abilitySettings;
    BoosterPackSettings boosterPackSettings;
    AdBreakHandler::Settings adBreakSettings;
    CommonButton::Settings buttonSettings;
    CardViewTemplateSettings cardViewTemplateSettings;
    FortuneWheel::FortuneWheelView::Settings fortuneWheelViewSettings;

    void Describe(auto& fields) {
        fields.Add("privacySettings", privacySettings);
        fields.Add("upgradeSettings", upgradeSettings);
        fields.Add("enemySpawnSettings", enemySpawnSettings);
        fields.Add("storeSettings", storeSettings);
        fields.Add("backgroundMusicSettings", backgroundMusicSettings);
        fields.Add("levelTrapEffects", levelTrapEffects);
        fields.Add("abilitySettings", abilitySettings);
        fields.Add("boosterPackSettings", boosterPackSettings);
        fields.Add("adBreakSettings", adBreakSettings);
        fields.Add("buttonSettings", buttonSettings);
        fields.Add("cardViewTemplateSettings", cardViewTemplateSettings);
        fields.Add("fortuneWheelViewSettings", fortuneWheelViewSettings);
    }

private:
    void InstallBindings(Container& container) override {
        container.Bind<PlayerUpgradesConfigProvider>().With(upgradeSettings).Eager();
        container.BindMethod(
            [](Container& c) -> auto& { return c.Resolve<PlayerUpgradesConfigProvider>().Settings(); });

        container.Bind<EnemyConfigProvider>().With(enemySpawnSettings).Eager();
        container.BindMethod([](Container& c) -> auto& { return c.Resolve<EnemyConfigProvider>().SpawnSettings(); });
        container.BindInstance(storeSettings);
        container.BindInstance(backgroundMusicSettings).OnlyInto<StageBackgroundMusicPlayer>();
        container.BindInstance(levelTrapEffects).OnlyInto<LevelTrapHandler>();
        container.BindInstance(abilitySettings);
        container.BindInstance(boosterPackSettings);
        container.BindInstance(adBreakSettings);
        container.BindInstance(buttonSettings);
        container.BindInstance(cardViewTemplateSettings);
        container.BindInstance(privacySettings);
        container.BindInstance(fortuneWheelViewSettings);
    }
};

REGISTER_COMPONENT(GameSettingsInstaller)

} // namespace Velkor
