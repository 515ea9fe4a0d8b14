/*
 * Boots the game from a bare boot scene and checks which scene opens next and how long an unready
 * service may hold it back. Launch comes first, then changes to the saved data or bindings, and
 * Boot last, because the next scene is chosen from what is in place by then. One test stops after
 * Launch and only asks the container for settings.
 */
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/EnemySystem/EnemyConfigProvider.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Gameplay/LevelSystem/Traps/LevelTrapHandler.h"
#include "Game/Meta/UpgradeSystem/PlayerUpgradesConfigProvider.h"
#include "Game/Services/Audio/StageBackgroundMusicPlayer.h"
#include "Game/Services/Purchasing/IPurchaser.h"
#include "Support/ProjectTest.h"

namespace Velkor {
namespace {

struct Startup : ProjectTest {
    void Boot(Bindings bindings = {}) { Runtime::Get<Scenes>().Load(Template("Scenes/Boot"), std::move(bindings)); }
    std::string_view OpenScene() { return Runtime::Get<Scenes>().OpenName(); }

    Startup() {
        content["Scenes/Boot.xml"] = R"(<Object template="Loading/Title"/>)";
        content["Test/Field.xml"] = "<Object/>";
        for (const char* level : {"Levels/Level_1.json", "Levels/Level_2.json"})
            content[level] = R"({"levelGameplayReference": "Test/Field"})";
    }
};

} // namespace

TEST_F(Startup, ANewPlayerPlaysAndOthersOpenTheirPacksOrGoHomeWithoutWaiting) {
    // On stage 1 the pack is passed over; from stage 2 one pack leads to PackOpen and none to
    // Home.
    const std::tuple<int, int, const char*> cases[] = {{1, 1, "Game"}, {2, 1, "PackOpen"}, {2, 0, "Home"}};
    for (const auto& [stage, packs, scene] : cases) {
        Launch();
        Get<ILevelChanger>().ChangeLevel(stage);
        Get<PlayerDataProcessor>().Data().epicPacks = packs;
        Boot();
        RunFor(1);
        EXPECT_EQ(OpenScene(), scene);
    }
}

TEST_F(Startup, AServiceThatIsNeverReadyCostsTwelveSeconds) {
    struct Silent : IPurchasingManager {
        bool Initialized() const override { return false; }
    };
    Launch();
    Boot([](Container& scene) { scene.Bind<Silent>().As<IPurchasingManager>(); });
    RunFor(11.9);
    EXPECT_EQ(OpenScene(), "Boot");
    // 11.9 + 1 = 12.9 seconds, so the wait must end between the two checks.
    RunFor(1);
    EXPECT_EQ(OpenScene(), "Game");
}

TEST_F(Startup, SettingsReachOnlyTheirOwnConsumersAndTheRemotePatchedCopiesAreHandedOut) {
    Launch();
    // Addresses are compared, not values: an equal but separate copy would fail here.
    EXPECT_EQ(&Get<UpgradeSettings>(), &Get<PlayerUpgradesConfigProvider>().Settings());
    EXPECT_EQ(&Get<EnemySpawnSettings>(), &Get<EnemyConfigProvider>().SpawnSettings());
    EXPECT_ANY_THROW(Get<LevelTrapHandler::Effects>());
    EXPECT_ANY_THROW(Get<StageBackgroundMusicPlayer::Settings>());
}

} // namespace Velkor
