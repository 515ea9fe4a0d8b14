/*
 * Turns signals about cards, purchases, upgrades, seasons and the stronghold into analytics events
 * with parameters. Each listener subscribes in Initialize, and its handler builds the parameter
 * list from the signal and from game data read at that moment, then passes it to Send in the base
 * class. Only the pack listener also writes to the analytics record; the others just read. Most
 * stronghold events share one closing set of parameters, added by SendWithStanding.
 */
#include "Game/Services/Analytics/Listeners/EventListeners.h"

#include "Game/Core/CardSystem/CardIdentifier.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/UpgradeDataProcessor.h"
#include "Game/Core/SeasonSystem/SeasonMissionData.h"
#include "Game/Core/SeasonSystem/SeasonRewardData.h"
#include "Game/Core/Signals/CardSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Core/Stronghold/BuildingType.h"

namespace Velkor {

namespace Keys = EventKeys::Advanced;

void PackOpenAnalyticsListener::Initialize() {
    On<PackOpenSignal>([this](const PackOpenSignal& pack) {
        // Saved before the event is built, so that the total read below can take in the pack just
        // opened.
        _record.SavePackOpen(pack.PackType);
        _record.Process();
        Send(Keys::BoosterPackOpen, {{"total_open", _record.GetPackOpenCount(pack.PackType)},
                                     Level(),
                                     GoldOwned(_player.Gold().Value()),
                                     {"pack_rarity", static_cast<int>(pack.PackType)}});
    });
}

void CardFindAnalyticsListener::Initialize() {
    On<CardFindSignal>([this](const CardFindSignal& card) {
        // The signal brings only the id; the type is worked out from it and sent as its enum name.
        Send(Keys::CardFind, {{"card_id", card.Id}, {"card_type", EnumName(CardIdentifier::GetCardType(card.Id))}});
    });
}

void CardUpgradeAnalyticsListener::Initialize() {
    On<CardUpgradeSignal>([this](const CardUpgradeSignal& card) {
        // Traps are reported with the tubes.
        const bool isAbility = CardIdentifier::GetCardType(card.Id) == CardType::Ability;
        // Only the event name depends on the type: an ability goes out as Ability_Upgrade, any
        // other card as Tube_Upgrade. The parameters are the same for both.
        Send(isAbility ? Keys::AbilityUpgrade : Keys::TubeUpgrade,
             {{"card_id", card.Id}, GoldOwned(_player.Gold().Value()), Level(), {"upgrade_level", card.Level}});
    });
}

void PlayerUpgradesAnalyticsListener::Initialize() {
    On<PlayerUpgradeSignal>([this](const PlayerUpgradeSignal& upgrade) {
        const UpgradeData& levels = _upgrades.Data();
        // The sum of the five upgrade levels: 3, 2, 1, 0 and 4 give 10. The first operand is
        // widened to 64 bits and the additions run left to right, so the whole sum is done in 64
        // bits.
        const int64_t bought = int64_t{levels.incomeLevel} + levels.damageLevel + levels.clickPowerLevel +
                               levels.luckLevel + levels.toughEnemyLevel;
        // Here upgrade_level belongs to the one upgrade in the signal, while upgrade_number is the
        // sum over all five kinds.
        Send(Keys::UpgradePurchase, {{"upgrade_level", upgrade.NewLevel},
                                     Level(),
                                     {"type", EnumName(upgrade.UpgradeType)},
                                     {"upgrade_number", bought}});
    });
}

void PurchasingAnalyticsListener::Initialize() {
    On<ProductPurchasedSignal>([this](const ProductPurchasedSignal& purchase) {
        // A purchase carries the total playtime, not that of the current stage, which the stage
        // goal event below uses.
        Send(Keys::IAP, {{"product_id", purchase.ProductId}, Level(), TotalPlaytime()});
    });
}

void StageGoalsAnalyticsListener::Initialize() {
    On<StageGoalRewardClaimSignal>([this](const StageGoalRewardClaimSignal& goal) {
        Send(Keys::StageChallengeComplete, {{"challenge_index", goal.ChallengeIndex}, Level(), Playtime()});
    });
}

void SeasonAnalyticsListener::Initialize() {
    On<SeasonRewardClaimSignal>([this](const SeasonRewardClaimSignal& claim) {
        // The pointer is followed without a test, so whoever fires this signal has to set
        // RewardData. The same holds for MissionData below.
        const SeasonRewardData& reward = *claim.RewardData;
        Send(Keys::SeasonRewardClaim, {{"reward_level", claim.RewardLevel},
                                       {"pass_type", claim.FromPremiumPass ? "premium" : "free"},
                                       {"reward_type", EnumName(reward.rewardType)},
                                       {"reward_amount", reward.amount},
                                       {"rarity", EnumName(reward.rarity)},
                                       {"card_id", reward.cardId},
                                       Level()});
    });
    On<SeasonMissionTokenClaimSignal>([this](const SeasonMissionTokenClaimSignal& claim) {
        const SeasonMissionData& mission = *claim.MissionData;
        // A mission keeps its target in one of two fields. A numberParam above zero wins, so 20 is
        // sent as 20; at zero or below, the large number is converted and sent instead.
        const int target = mission.numberParam > 0 ? mission.numberParam : mission.largeNumberParam.ToInt();
        // A mission without a stringParam sends empty text, so the event has the same keys for
        // every mission.
        Send(Keys::SeasonMissionComplete, {{"mission_type", EnumName(mission.type)},
                                           {"period", EnumName(mission.period)},
                                           {"tokens_earned", mission.tokenReward},
                                           {"mission_target", target},
                                           {"string_param", mission.stringParam.value_or("")},
                                           Level()});
    });
}

void StrongholdAnalyticsListener::Initialize() {
    On<BuildingActionCompleteSignal>([this](const BuildingActionCompleteSignal& action) {
        SendWithStanding(Keys::StrongholdActionComplete, {{"building_type", EnumName(action.BuildingType)}});
    });
    // This event carries the equipped trap and no gold, so it calls Send directly. Going through
    // SendWithStanding would add gold_owned and repeat the stage and the playtime.
    On<StrongholdBlobsCollectSignal>([this](const StrongholdBlobsCollectSignal& loot) {
        Send(Keys::StrongholdBlobsCollect,
             {{"amount", loot.Amount}, Level(), Playtime(), {"selected_trap", _deck.Data().equippedTrap}});
    });
    On<BuildingUpgradeSignal>([this](const BuildingUpgradeSignal& upgrade) {
        SendWithStanding(Keys::StrongholdBuildingUpgrade,
                         {{"building_name", upgrade.BuildingId}, {"upgrade_level", upgrade.NewLevel}});
    });
    On<CardTradeStartedSignal>([this](const CardTradeStartedSignal& trade) {
        SendWithStanding(Keys::StrongholdCardTradeStart,
                         {{"owned_card", trade.TradingCard}, {"target_card", trade.TargetCard}});
    });
    On<BuildingSkillUpgradeSignal>([this](const BuildingSkillUpgradeSignal& skill) {
        SendWithStanding(Keys::StrongholdSkillUpgrade,
                         {{"skill_name", skill.SkillId}, {"skill_level", skill.SkillLevel}});
    });
}

// Takes the list by value because it extends it. The caller's parameters stay in front: a building
// upgrade goes out as building_name, upgrade_level, level, gold_owned, playtime. Callers must not
// pass those last three themselves, or they would appear twice.
void StrongholdAnalyticsListener::SendWithStanding(std::string_view eventName, AnalyticsParameters parameters) {
    // Gold comes from the currency controller here, while the pack and card listeners ask the
    // player data for it.
    parameters.insert(parameters.end(), {Level(), GoldOwned(_gold.Value()), Playtime()});
    Send(eventName, parameters);
}

} // namespace Velkor
