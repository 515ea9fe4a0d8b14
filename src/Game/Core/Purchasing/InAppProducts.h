/*
 * Gives each product id one spelling, so that code names a constant and a typing slip fails to
 * compile. The text is what has to match elsewhere, so a constant may be renamed freely but an id
 * may not. These are plain character pointers: comparing two of them with == compares addresses,
 * so one side should be a string or string view.
 */
#pragma once

/// The ids under which the store and the catalogue know each product.
namespace Velkor::InAppProducts {

inline constexpr const char* RemoveAds = "vk_removeads";
inline constexpr const char* Gold1 = "vk_gold_1";
inline constexpr const char* Gold2 = "vk_gold_2";
inline constexpr const char* Gold3 = "vk_gold_3";
inline constexpr const char* Gold4 = "vk_gold_4";
inline constexpr const char* Gold5 = "vk_gold_5";
inline constexpr const char* Gold6 = "vk_gold_6";
// These ids have no `vk_` prefix, so code must not rely on the prefix to recognise a product.
inline constexpr const char* SkipAds1 = "skipads_1";
inline constexpr const char* SkipAds2 = "skipads_2";
inline constexpr const char* SkipAds3 = "skipads_3";
inline constexpr const char* SkipAds4 = "skipads_4";
inline constexpr const char* SkipAds5 = "skipads_5";
inline constexpr const char* SkipAds6 = "skipads_6";
inline constexpr const char* StarterPack = "vk_pack_starter";
// The five packs from here to `MastersPack` are numbered 1 to 5 in their ids, so the tier names
// exist only in code. The starter and remove-ads packs stand outside that numbering.
inline constexpr const char* BasicPack = "vk_pack_1";
inline constexpr const char* GreatPack = "vk_pack_2";
inline constexpr const char* MegaPack = "vk_pack_3";
inline constexpr const char* LegendaryPack = "vk_pack_4";
inline constexpr const char* MastersPack = "vk_pack_5";
inline constexpr const char* RemoveAdsPack = "vk_pack_removeads";
inline constexpr const char* VipLifetime = "vk_vip_lifetime";
// The id does not mention the weekly term, unlike `vk_vip_lifetime` above.
inline constexpr const char* VipWeekly = "vk_vipclub";
inline constexpr const char* BlackHoleCards = "vk_cards_blackhole";
inline constexpr const char* GoldenTouchCards = "vk_cards_goldentouch";
inline constexpr const char* ShotgunTubeCards = "vk_cards_shotguntube";
inline constexpr const char* DoubleTubeCards = "vk_cards_doubletube";
// `vk_cardbundle_` and `vk_cards_` ids are different products, even where both name the same card.
inline constexpr const char* BlackHoleCardBundle = "vk_cardbundle_blackhole";
inline constexpr const char* GoldenTouchCardBundle = "vk_cardbundle_goldentouch";
// Here the constants say bundle and the ids do not.
inline constexpr const char* CommonPackBundle = "vk_commonpack";
inline constexpr const char* EpicPackBundle = "vk_epicpack";
inline constexpr const char* LegendaryPackBundle = "vk_legendarypack";
inline constexpr const char* SeasonPass = "vk_seasonpass";
inline constexpr const char* SeasonBoost1 = "vk_seasonboost_1";
inline constexpr const char* SeasonBoost2 = "vk_seasonboost_2";
inline constexpr const char* SeasonBoost3 = "vk_seasonboost_3";
inline constexpr const char* StrongholdBundle1 = "vk_stronghold_bundle_1";
inline constexpr const char* TrapCardsBundle = "vk_cardbundle_traps";

// The flash deals have ids of their own, so `vk_flashdeals_gold_1` is a separate product from
// `vk_gold_1`.
inline constexpr const char* FlashDealsGold1 = "vk_flashdeals_gold_1";
inline constexpr const char* FlashDealsGold2 = "vk_flashdeals_gold_2";
inline constexpr const char* FlashDealsSkips1 = "vk_flashdeals_skips_1";
inline constexpr const char* FlashDealsSkips2 = "vk_flashdeals_skips_2";
inline constexpr const char* FlashDealsPacks1 = "vk_flashdeals_packs_1";
inline constexpr const char* FlashDealsPacks2 = "vk_flashdeals_packs_2";
inline constexpr const char* FlashDealsCardsCommon = "vk_flashdeals_cardboost_common";
inline constexpr const char* FlashDealsCardsEpic = "vk_flashdeals_cardboost_epic";
inline constexpr const char* FlashDealsCardsLegendary = "vk_flashdeals_cardboost_legendary";

// Reserved; nothing sells them.
inline constexpr const char* RemoveAdsDaily = "vk_removeads_24h";
// The ending keeps these apart from `vk_removeads` and `vk_pack_removeads`, which must go on
// matching in full and not by their beginning.
inline constexpr const char* RemoveAdsExp1 = "vk_removeads_exp1";
inline constexpr const char* RemoveAdsPackExp1 = "vk_pack_removeads_exp1";

} // namespace Velkor::InAppProducts
