/*
 * Holds the names under which rewarded ads are reported. RewardedAdsController carries the name
 * that a caller gives it, and once an ad has been earned AnalyticsController logs that name
 * unchanged as an event key, so editing a string here renames the event that arrives. A reward
 * paid with a skip-ads ticket logs no such event, because that path does not fire the analytics
 * signal.
 */
#pragma once

/// What a rewarded ad was watched for, as analytics names it.
namespace Velkor::RewardedAdPlacements {

inline constexpr const char* AddTrapButton = "Rw_watched_trap";
inline constexpr const char* AddEnemyButton = "Rw_watched_enemies";
inline constexpr const char* AddSpeedButton = "Rw_watched_speed";
inline constexpr const char* DoubleEarnings = "Rw_watched_doubleblobs";
inline constexpr const char* DoubleGate = "Rw_watched_gatex2";
inline constexpr const char* Golds = "Rw_watched_gold";
inline constexpr const char* BlobsReward = "Rw_watched_blobs_reward";
inline constexpr const char* FortuneWheelSpin = "Rw_watched_wheelspin";
inline constexpr const char* FortuneWheelDoubleReward = "Rw_watched_doublespin";
inline constexpr const char* FreeMeat = "Rw_watched_meats";
inline constexpr const char* FastForward = "Rw_watched_fastforward";
inline constexpr const char* BaseShield = "Rw_watched_baseshield";
inline constexpr const char* SupplyBoost = "Rw_watched_supplyboost";
inline constexpr const char* BaseRepair = "Rw_watched_baserepair";
// Has no "watched" part, so a match on the prefix "Rw_watched_" does not find it.
inline constexpr const char* StageRewardMultiply = "Rw_stage_reward_multiply";
inline constexpr const char* FreePack = "Rw_watched_free_pack";
inline constexpr const char* DailyOfferRefresh = "Rw_watched_daily_offer_refresh";
// A format pattern, not a finished name: the slot must be filled before it is passed on, as
// nothing later in the path formats it and the braces would reach analytics.
inline constexpr const char* DailyGold = "Rw_watched_daily_gold_{0}";
/// The slot takes the upgrade's kind in lower case.
inline constexpr const char* PlayerUpgrade = "Rw_watched_player_upgrade_{0}";
inline constexpr const char* StageGoalMultiply = "Rw_watched_stage_goal_multiply";
inline constexpr const char* MultiplyMysteryBoxReward = "Rw_watched_mystery_box_multiply";
inline constexpr const char* SeasonMissionReroll = "Rw_watched_season_mission_reroll";
inline constexpr const char* SeasonMultiplyMissionReward = "Rw_watched_season_mission_multiply_reward";
inline constexpr const char* StrongholdBuildingUpgradeSkip = "Rw_watched_stronghold_building_upgrade_skip";
inline constexpr const char* StrongholdBuildingActionSkip = "Rw_watched_stronghold_building_action_skip";
inline constexpr const char* StrongholdBricksSupply = "Rw_watched_stronghold_bricks_supply";

} // namespace Velkor::RewardedAdPlacements
