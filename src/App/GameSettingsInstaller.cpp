/*
 * Carries settings from the content into the container in two steps: `Describe` ties each field to
 * its name in the content, and `InstallBindings` offers the filled fields for injection. Two
 * groups pass through a provider that is built with them, and the other ten are bound as they are.
 * A new group therefore needs a field, a line in `Describe` and a binding.
 */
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
    AbilitySettings abilitySettings;
    BoosterPackSettings boosterPackSettings;
    AdBreakHandler::Settings adBreakSettings;
    LevelTrapHandler::Effects levelTrapEffects;
    FortuneWheel::FortuneWheelView::Settings fortuneWheelViewSettings;
    StageBackgroundMusicPlayer::Settings backgroundMusicSettings;
    CommonButton::Settings buttonSettings;
    CardViewTemplateSettings cardViewTemplateSettings;

    // The strings are the names that the content uses, so renaming one here means renaming it
    // there as well.
    void Describe(auto& fields) {
        fields.Add("privacySettings", privacySettings);
        fields.Add("upgradeSettings", upgradeSettings);
        fields.Add("enemySpawnSettings", enemySpawnSettings);
        fields.Add("storeSettings", storeSettings);
        fields.Add("abilitySettings", abilitySettings);
        fields.Add("boosterPackSettings", boosterPackSettings);
        fields.Add("adBreakSettings", adBreakSettings);
        fields.Add("levelTrapEffects", levelTrapEffects);
        fields.Add("fortuneWheelViewSettings", fortuneWheelViewSettings);
        fields.Add("backgroundMusicSettings", backgroundMusicSettings);
        fields.Add("buttonSettings", buttonSettings);
        fields.Add("cardViewTemplateSettings", cardViewTemplateSettings);
    }

private:
    void InstallBindings(Container& container) override {
        // The raw settings go only to the provider. Whoever asks for the type that `Settings()`
        // returns gets the provider's object, not this field, so both see the same values.
        container.Bind<PlayerUpgradesConfigProvider>().With(upgradeSettings).Eager();
        container.BindMethod(
            [](Container& c) -> auto& { return c.Resolve<PlayerUpgradesConfigProvider>().Settings(); });

        // The same arrangement as for the upgrades. `-> auto&` matters in both lambdas: a plain
        // `auto` would return a copy instead of the provider's own object.
        container.Bind<EnemyConfigProvider>().With(enemySpawnSettings).Eager();
        container.BindMethod([](Container& c) -> auto& { return c.Resolve<EnemyConfigProvider>().SpawnSettings(); });
        container.BindInstance(storeSettings);
        container.BindInstance(abilitySettings);
        container.BindInstance(boosterPackSettings);
        // Restricted to its one consumer; another class that asks for these effects is not served
        // by this binding.
        container.BindInstance(levelTrapEffects).OnlyInto<LevelTrapHandler>();
        container.BindInstance(fortuneWheelViewSettings);
        container.BindInstance(privacySettings);
        container.BindInstance(adBreakSettings);
        container.BindInstance(buttonSettings);
        container.BindInstance(cardViewTemplateSettings);
        // Restricted in the same way, to the music player.
        container.BindInstance(backgroundMusicSettings).OnlyInto<StageBackgroundMusicPlayer>();
    }
};

REGISTER_COMPONENT(GameSettingsInstaller)

} // namespace Velkor
