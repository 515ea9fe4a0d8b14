/*
 * Compile-time names for analytics events, in two sets. The outer set holds plain names, some with
 * numbered placeholders that have to be filled before the text is a finished event name. The
 * nested set holds fixed names that go out beside a parameter list, so the varying part travels as
 * data instead of in the name. There is no state here, and the constants are inline, so the files
 * that include them share one definition.
 */
#pragma once

#include <string_view>

/// The names of the analytics events. Those with braces are filled in with `fmt::format`.
namespace Velkor::EventKeys {

inline constexpr std::string_view ZombieEventJoin = "event_zombies_join";
// An argument of 7 gives "card_find_7". The constant of the same name in Advanced is a different
// event, so the qualifier decides which one is sent.
inline constexpr std::string_view CardFind = "card_find_{0}";
// Filled by position: 7 and 3 give "card_upgrade_7_3", and swapping them would name another event
// without an error.
inline constexpr std::string_view CardUpgrade = "card_upgrade_{0}_{1}";
inline constexpr std::string_view PackOpen = "pack_open_{0}";
inline constexpr std::string_view FortuneWheelSpin = "fortunewheel_spin_{0}";
inline constexpr std::string_view AbilityCast = "ability_cast_{0}";
inline constexpr std::string_view IconAdWatched = "Audio_ad_watched";
inline constexpr std::string_view RewardedAdWatched = "Rw_watched";
inline constexpr std::string_view InterstitialAdWatched = "Int_watched";
inline constexpr std::string_view DailyOfferPurchase = "daily_offer_buy_{0}";
inline constexpr std::string_view FlashDealDisplay = "flashdeal_show_{0}";

/// The events that have parameters.
namespace Advanced {

inline constexpr std::string_view LevelStart = "Level_Start";
inline constexpr std::string_view LevelComplete = "Level_Complete";
inline constexpr std::string_view IAP = "IAP";
inline constexpr std::string_view BoosterPackOpen = "Pack_Open";
inline constexpr std::string_view AbilityUpgrade = "Ability_Upgrade";
inline constexpr std::string_view TubeUpgrade = "Tube_Upgrade";
inline constexpr std::string_view UpgradePurchase = "Upgrade_Purchase";
inline constexpr std::string_view StageChallengeComplete = "Stage_Challenge_Complete";
inline constexpr std::string_view CardFind = "Card_Find";
inline constexpr std::string_view SeasonMissionComplete = "Season_Mission_Complete";
inline constexpr std::string_view SeasonRewardClaim = "Season_Reward_Claim";
inline constexpr std::string_view StrongholdBuildingUpgrade = "Stronghold_Building_Upgrade";
inline constexpr std::string_view StrongholdActionComplete = "Stronghold_Action_Complete";
inline constexpr std::string_view StrongholdBlobsCollect = "Stronghold_Blobs_Collect";
inline constexpr std::string_view StrongholdSkillUpgrade = "Stronghold_Skill_Upgrade";
inline constexpr std::string_view StrongholdCardTradeStart = "Stronghold_Card_Trade_Start";

} // namespace Advanced
} // namespace Velkor::EventKeys
