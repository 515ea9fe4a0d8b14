/*
 * Builds lists of the JSON values that the game takes from outside, one for its save files and one
 * for its remote configuration. Each entry joins a name, a function that reads JSON into the
 * matching C++ type and writes it out again, and a sample. The samples are gathered first, from
 * driver scripts laid over a base, into one JSON object keyed by name; the entries then pick
 * theirs out of it.
 */
#include "Support/OutsideData.h"

#include "Driver/Command.h"
#include "Engine/Data/FileSystem.h"
#include "Game/Core/Database/AnalyticsDataProcessor.h"
#include "Game/Core/Database/BonusDataProcessor.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/FlashDealsDataProcessor.h"
#include "Game/Core/Database/FortuneWheelDataProcessor.h"
#include "Game/Core/Database/LegacyGameData.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/MiscDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/PreferencesDataProcessor.h"
#include "Game/Core/Database/PurchasingDataProcessor.h"
#include "Game/Core/Database/RemoveAdsDataProcessor.h"
#include "Game/Core/Database/ReviewDataProcessor.h"
#include "Game/Core/Database/SeasonDataProcessor.h"
#include "Game/Core/Database/SessionDataProcessor.h"
#include "Game/Core/Database/StoreDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Database/UpgradeDataProcessor.h"
#include "Game/Core/Database/VipDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/EnemySystem/EnemyConfigProvider.h"
#include "Game/Core/Settings/GameSettings.h"
#include "Game/Core/Stronghold/BuildingActionConfig.h"
#include "Game/Core/Stronghold/BuildingConfig.h"
#include "Game/Core/Stronghold/StrongholdSettings.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxConfig.h"
#include "Game/Gameplay/UI/BlobsReward/BlobsRewardButtonPresenter.h"
#include "Game/Gameplay/Upgrades/UpgradeCostsController.h"
#include "Game/Home/Store/StorePresenters.h"
#include "Game/Meta/CardSystem/CardRegistries.h"
#include "Game/Meta/CardSystem/CardUpgradeHandler.h"
#include "Game/Meta/CardSystem/FeatureAccess.h"
#include "Game/Meta/DailyOffers/DailyOffersController.h"
#include "Game/Meta/LevelSystem/LevelConfig.h"
#include "Game/Meta/PackSystem/PackSettings.h"
#include "Game/Meta/PlayerSegments/PlayerSegmentsController.h"
#include "Game/Meta/SeasonSystem/SeasonConfig.h"
#include "Game/Meta/UpgradeSystem/PlayerUpgradesConfigProvider.h"
#include "Game/Services/Advertisement/AudioAds/AudioAdController.h"
#include "Game/Services/Advertisement/GraceController.h"
#include "Game/Store/FlashDeals/FlashDeals.h"
#include "Game/Store/FortuneWheel/FortuneWheelConfig.h"
#include "Game/Zombie/Event/ZombieOutbreakConfig.h"

namespace Velkor {
namespace {

// Stands for the whole file of Obsolete::GameData, and is parsed only in SaveFiles.
constexpr std::string_view LegacySample = R"({"Stage": 23, "TrapLevel": 3, "EnemyLevel": 12, "Money": 900,
    "TotalMoney": 5000, "Gold": 300, "EquippedAbility": "whirlwind", "UnlockedCards": ["whirlwind"],
    "Deck": {"OwnedCards": [{"id": "whirlwind", "level": 2, "owned": 9}]},
    "LevelMetrics": {"UsedAbilities": {"whirlwind": 2}}})";

// Starts from a value-initialised T, so the result shows what T keeps of the input and how it
// writes it. Its signature is the same for every T, which lets one list hold entries of unrelated
// types.
template <class T>
Json Reread(const Json& json) {
    T value{};
    ReadJson(value, json, "The value");
    return ToJson(value);
}

/// Lays the values of a script's `save` or `config` lines over `values`.
Json WithSamples(Json values, std::string_view script) {
    // Held in a local for the whole loop, because the lines are handled as views and the text must
    // outlive them.
    const std::string text = SampleScript(script);
    for (const std::string_view line : Split(text, "\n")) {
        // Other commands in the script are passed over, so a full driver script can serve as a
        // source of samples. A line `save Level.json {"currentLevel": 3}` sets
        // `values["Level.json"]` to that object. The value is replaced whole and not merged, so
        // the last line for a name wins.
        if (Command command(line); command.Take("save") || command.Take("config")) {
            // The name has to be taken first, as the JSON is whatever remains of the line after
            // it.
            const std::string name = command.Word();
            values[name] = command.RestAsJson();
        }
    }
    return values;
}

// The sample goes through Reread once here, so it is stored in the form that T writes and not as
// the script spelled it. The name is copied into the entry and not moved, since the lookup that
// follows it still needs it.
template <class T>
OutsideValue Value(std::string name, Json& samples) {
    return {name, &Reread<T>, Reread<T>(samples[name])};
}

// Expands to one entry for each record type, in the order given. A record needs a static FileName,
// which is both the entry's name and the key of its sample, so it must match the name used in the
// script's `save` line.
template <class... Records>
std::vector<OutsideValue> Files(Json& samples) {
    return {Value<Records>(Records::FileName, samples)...};
}

// A card type carries its own remote key, and the value under that key is a map from strings to
// cards of that type.
template <class Card>
OutsideValue Cards(Json& samples) {
    return Value<std::map<std::string, Card>>(Card::Key, samples);
}

} // namespace

// A new kind of save file has to be added to this list by hand to be covered.
std::vector<OutsideValue> SaveFiles() {
    // Nothing lies beneath the script here, so the samples are just what its lines set.
    Json samples = WithSamples({}, "Late");
    // Set after the script's values, so it replaces an entry of the same name if the script has
    // one.
    samples[Obsolete::GameData::FileName] = Json::Parse(LegacySample);
    return Files<AnalyticsData, BonusData, DeckData, FlashDealsData, FortuneWheelData, Database::LevelData, MiscData,
                 PlayerData, PreferencesData, PurchasingData, RemoveAdsData, ReviewData, SeasonData, SessionData,
                 StoreData, StrongholdData, TutorialData, UpgradeData, VipData, ZombieOutbreakData, Obsolete::GameData>(
        samples);
}

// The samples come in three layers: the default settings, then "Late", then "RemoteValues". A key
// found in all three takes its value from "RemoteValues", and one found only in the defaults keeps
// that. WithSamples works on its own copy, so the loaded defaults stay as they are.
std::vector<OutsideValue> RemoteKeys() {
    namespace Keys = RemoteConfigKeys;
    // The sample save may hold remote values of its own, such as an event under way.
    Json samples = WithSamples(WithSamples(*Asset<Json>("Settings/RemoteDefaults"), "Late"), "RemoteValues");
    // The type beside each key is matched by hand, and decides how the sample is read. The
    // compiler can't tell a key paired with the wrong type, so a change of type in the game has to
    // be repeated here.
    return {Value<double>(Keys::IntFirst, samples),
            Value<double>(Keys::IntInterval, samples),
            Value<double>(Keys::RvInterval, samples),
            Value<double>(Keys::SkipAdsPromoLevel, samples),
            Value<double>(Keys::SkipAdsPromoAmount, samples),
            Value<bool>(Keys::ProgressionUpgradeRwEnabled, samples),
            Value<bool>(Keys::DisableAds, samples),
            Value<std::string>(Keys::ABVariantName, samples),
            Value<std::vector<float>>(Keys::EnemyRateList, samples),
            Value<LevelConfig>(Keys::LevelConfig, samples),
            Value<OrderedMap<std::string, ProductData>>(Keys::StoreProducts, samples),
            Value<AudioAdSettings>(Keys::AudioAdSettings, samples),
            Value<IdleCostFactor>(Keys::IdleCostFactors, samples),
            Value<AbilityFeatureConfig>(Keys::AbilityFeatureSettings, samples),
            Value<CardCostConfig>(Keys::TubeUpgradeCosts, samples),
            Value<CardCostConfig>(Keys::TrapUpgradeCosts, samples),
            Value<CardCostConfig>(Keys::AbilityUpgradeCosts, samples),
            Value<PackSettings>(Keys::PackSettings, samples),
            Value<SocialSettings>(Keys::SocialSettings, samples),
            Value<PlayerSegmentConfig>(Keys::PlayerSegments, samples),
            Value<GraceConfig>(Keys::GraceSettings, samples),
            Value<SeasonConfig>(Keys::SeasonConfig, samples),
            Value<BuildingConfig>(Keys::BuildingConfig, samples),
            Value<StrongholdSettings>(Keys::StrongholdSettings, samples),
            Value<GameplayCostConfig>(Keys::GameplayCostConfig, samples),
            Value<EnemiesRemoteConfig>(Keys::EnemySettings, samples),
            Value<PlayerUpgradesRemoteConfig>(Keys::PlayerUpgrades, samples),
            Value<MysteryBoxConfig>(Keys::MysteryBoxConfig, samples),
            Value<BlobsRewardSettings>(Keys::BlobsRewardSettings, samples),
            Value<FortuneWheel::FortuneWheelConfig>(Keys::FortuneWheelSettings, samples),
            Value<FlashDeals::FlashDealConfig>(Keys::FlashDeals, samples),
            Value<DailyOfferConfig>(Keys::DailyOfferConfig, samples),
            Value<double>(Keys::DailyFreeGoldAmount, samples),
            Value<CardPackProductSettings>(Keys::CardPackProductSettings, samples),
            Value<ZombieOutbreakConfig>(Keys::ZombieOutbreakConfig, samples),
            Value<BuildingActionConfig>(Keys::BuildingActionConfig, samples),
            Cards<AbilityCardRemoteData>(samples),
            Cards<TubeCardRemoteData>(samples),
            Cards<TrapCardRemoteData>(samples)};
}

// The name comes without folder or extension: "Late" reads `Late.drive` in the samples folder. If
// the read yields nothing, value() throws, so a missing script stops the caller and doesn't pass
// for an empty one.
std::string SampleScript(std::string_view name) {
    return FileSystem().Read(fmt::format("{}/{}.drive", VELKOR_SAMPLES, name)).value();
}

} // namespace Velkor
