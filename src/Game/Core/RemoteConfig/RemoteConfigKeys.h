/*
 * Names the remote settings that the game reads through `IRemoteConfig`. Lookups go by the text,
 * in the fetched values and then in the defaults, so a changed string must change in both places
 * while a constant can be renamed alone. A new key needs exactly one entry in the defaults:
 * without one, a read throws whenever the store has no value, and with two the fetch is given up.
 */
#pragma once

/// Each has its default in content/Settings/RemoteDefaults.json.
namespace Velkor::RemoteConfigKeys {

inline constexpr const char* IntFirst = "int_first";
inline constexpr const char* IntInterval = "int_interval";
inline constexpr const char* RvInterval = "rv_interval";
inline constexpr const char* ProgressionUpgradeRwEnabled = "progression_upgrade_rw_enabled";
inline constexpr const char* BlobsRewardSettings = "blobs_rw_settings";
inline constexpr const char* StorePacks = "store_packs";
// The text says settings where the constant says config. Several keys differ from their constants
// in this way, so search for the string when editing the defaults.
inline constexpr const char* LevelConfig = "level_settings";
inline constexpr const char* StoreProducts = "store_products";
inline constexpr const char* AudioAdSettings = "audioad_settings";
inline constexpr const char* IdleCostFactors = "idle_cost_factors";
inline constexpr const char* FortuneWheelSettings = "fortunewheel_settings";
inline constexpr const char* SkipAdsPromoLevel = "skipads_promo_level";
inline constexpr const char* SkipAdsPromoAmount = "skipads_promo_amount";
// Another pair that differs: outbreak in code, event in the data.
inline constexpr const char* ZombieOutbreakConfig = "zombie_event_data";
inline constexpr const char* AbilityFeatureSettings = "ability_feature_settings";
inline constexpr const char* TubeUpgradeCosts = "tube_upgrade_costs";
// Only the trap key has `card` in its text; the tube and ability keys on either side do not.
inline constexpr const char* TrapUpgradeCosts = "trap_card_upgrade_costs";
inline constexpr const char* AbilityUpgradeCosts = "ability_upgrade_costs";
inline constexpr const char* EnemyRateList = "enemy_rate_list";
inline constexpr const char* PackSettings = "pack_settings";
inline constexpr const char* SocialSettings = "social_settings";
inline constexpr const char* ABVariantName = "ab_variant_name";
inline constexpr const char* DailyOfferConfig = "daily_offer_config";
inline constexpr const char* FlashDeals = "flash_deals";
inline constexpr const char* PlayerSegments = "player_segments";
inline constexpr const char* DailyFreeGoldAmount = "daily_free_gold_amount";
inline constexpr const char* ProductPopupsEnabled = "product_popups_enabled";
inline constexpr const char* DisableAds = "disable_ads";
inline constexpr const char* GraceSettings = "grace_settings";
inline constexpr const char* CardPackProductSettings = "card_pack_product_settings";
inline constexpr const char* MysteryBoxConfig = "mystery_box_config";
inline constexpr const char* SeasonConfig = "season_config";
// This key and `building_config` below are separate records, each with its own default.
inline constexpr const char* BuildingActionConfig = "building_action_config";
inline constexpr const char* BuildingConfig = "building_config";
inline constexpr const char* StrongholdSettings = "stronghold_settings";
inline constexpr const char* GameplayCostConfig = "gameplay_cost_config";
inline constexpr const char* EnemySettings = "enemy_settings";
inline constexpr const char* PlayerUpgrades = "player_upgrades";
inline constexpr const char* AbilityCardsConfig = "ability_cards_config";
inline constexpr const char* TubeCardsConfig = "tube_cards_config";
inline constexpr const char* TrapCardsConfig = "trap_cards_config";

} // namespace Velkor::RemoteConfigKeys
