/*
 * Holds the built-in remote defaults against the authored assets, then plays the game with every
 * one of them broken. Both tests take the list of keys from RemoteConfigDefaultParameters, so a
 * new key is covered without a change here. The first compares what the running game serves with
 * what the files say, and the second counts the warnings that name each key.
 */
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/RemoteConfig/RemoteConfigManager.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Meta/Purchasing/StoreProductsController.h"
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"
#include "Game/Meta/Stronghold/StrongholdServices.h"
#include "Support/GameTest.h"

#include <map>
#include <set>

namespace Velkor {
namespace {

struct RemoteDefaults : GameTest {
    // Compares the JSON text of the card in use with that of the authored one, which covers every
    // serialised field at once. Each card in the registry needs an authored card of the same id,
    // since the result is dereferenced.
    template <class TCard>
    void ExpectAsAuthored() {
        for (const TCard* card : Get<CardConfigRegistry<TCard>>().GetAllCardsConfig())
            EXPECT_EQ(ToJson(*card).ToText(), ToJson(*FindAuthoredCard<TCard>(card->id)).ToText())
                << "the remote defaults hide what the card's own file says";
    }
};

TEST_F(RemoteDefaults, NoneIsEmptyOrRepeatedAndNoneHidesAnAuthoredValue) {
    Drive("until scene Game");
    const auto& defaults = Get<RemoteConfigDefaultParameters>();
    EXPECT_EQ(defaults.repeatedKey, "");
    for (const auto& [key, text] : defaults.builtIn)
        EXPECT_NE(text, "{}") << key;

    ExpectAsAuthored<AbilityConfig>();
    ExpectAsAuthored<TubeConfig>();
    ExpectAsAuthored<TrapConfig>();
    for (const auto& [id, product] : *Asset<OrderedMap<std::string, ProductData>>("Products"))
        if (id != "vk_pack_removeads")
            EXPECT_EQ(ToJson(*Get<StoreProductsController>().GetProduct(id)).ToText(), ToJson(product).ToText());

    // The three lists run in parallel, one entry for each level of the season. A shorter reward
    // list would leave a level without its reward.
    const SeasonConfig& season = Get<ISeasonConfigProvider>().Config();
    EXPECT_EQ(season.freePassRewards.size(), season.levelTokenRequirements.size());
    EXPECT_EQ(season.premiumPassRewards.size(), season.levelTokenRequirements.size());
}

TEST_F(RemoteDefaults, WithEveryKeyMalformedEachIsLoggedByNameAtEachReadAndTheGamePlays) {
    // Nothing reads these yet, and any text is a variant's name.
    const std::set<std::string> unread{"store_packs", "ab_variant_name", "building_action_config"};
    // The catalogue is built at start-up and again as Home is set up, and each build reads it anew.
    const std::map<std::string, int> readAtEachBuild{{"store_products", 2}};
    const RemoteValues keys = Get<RemoteConfigDefaultParameters>().builtIn;

    // The first is a string whose content is no finished JSON. The second is sound JSON of a shape
    // that no key expects.
    for (const char* wrong : {R"("{oops")", R"([["deep"]])"}) {
        Drive(R"(quit
                 log
                 save Level.json {"currentLevel": 7, "trapLevel": 1, "enemiesLevel": 1}
                 save TutorialData.json {"strongholdTownHallTutorialComplete": true, "stageChallengeTutorialStep": 2})");
        // Every key is broken while the game is closed, so the next start already reads the wrong
        // values.
        for (const auto& [key, text] : keys)
            Drive(fmt::format("config {} {}", key, wrong));
        Drive("until scene Home\n tap settingsButton\n wait 1");
        EnterLevel();
        // The building check and the ad signal are triggered by hand so that the keys behind them
        // are read too.
        Get<BuildingAccessChecker>().CanAccessBuilding(BuildingType::CentralBank);
        Get<SignalBus>().Fire(RewardedAdShownSignal{});
        Drive("wait 10\n expect save Level.json levelBlobsProgress.Mantissa > 0");

        // A line counts for each key whose name it contains. The counts are exact: fewer would
        // mean a fault passed in silence, and more that one read is logged again and again.
        for (const auto& [key, text] : keys) {
            const auto warnings = std::ranges::count_if(driver.Game().Lines(), [&](const LogLine& line) {
                return line.level == LogLevel::Warning && line.text.find(key) != std::string::npos;
            });
            const int expected = unread.contains(key) ? 0 : readAtEachBuild.contains(key) ? readAtEachBuild.at(key) : 1;
            EXPECT_EQ(warnings, expected) << key << " = " << wrong;
        }
    }
}

} // namespace
} // namespace Velkor
