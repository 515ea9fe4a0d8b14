/*
 * Checks the cards and the player upgrades against the game's real content, with remote settings
 * and extra content files laid over it. Launch starts the project, optionally with remote settings
 * as JSON, and a second launch in the same test reads back what the first one saved. Extra content
 * has to be set before the launch that should see it. Between launches the tests change the deck,
 * gold or stage through the data processors, then check costs, levels and signals. References
 * taken from one launch are not used after the next.
 */
#include "Game/Core/CardSystem/CardIdentifier.h"
#include "Game/Core/CardSystem/TrapConfig.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/CardSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Meta/CardSystem/AbilityStatsProvider.h"
#include "Game/Meta/CardSystem/CardDeck.h"
#include "Game/Meta/CardSystem/CardTemplateLoaders.h"
#include "Game/Meta/CardSystem/CardUpgradeHandler.h"
#include "Game/Meta/CardSystem/FeatureAccess.h"
#include "Game/Meta/UpgradeSystem/IPlayerUpgrade.h"
#include "Support/ProjectTest.h"

namespace Velkor {
namespace {

struct Cards : ProjectTest {
    DeckDataProcessor& Deck() { return Get<DeckDataProcessor>(); }
    PlayerDataProcessor& Player() { return Get<PlayerDataProcessor>(); }
};

struct Skills : Cards {
    IPlayerUpgrade& Skill(UpgradeType type) { return *Get<PlayerUpgradeMap>().at(type); }
};

} // namespace

// Guards the shipped content itself. A change to a card file or a cost table can fail this test
// without any change in code.
TEST_F(Cards, TheContentHasEveryCardAndLetsTheTutorialsFinish) {
    Launch();
    const std::vector<std::pair<std::string, CardType>> expected{
        {"basic_tube", CardType::Tube},      {"chaotic_tube", CardType::Tube},     {"double_tube", CardType::Tube},
        {"fast_tube", CardType::Tube},       {"glacier_tube", CardType::Tube},     {"shotgun_tube", CardType::Tube},
        {"steel_tube", CardType::Tube},      {"acid_bath", CardType::Ability},     {"air_strike", CardType::Ability},
        {"arrow_rain", CardType::Ability},   {"black_hole", CardType::Ability},    {"enemy_cloner", CardType::Ability},
        {"golden_touch", CardType::Ability}, {"swift_enemies", CardType::Ability}, {"trap_overload", CardType::Ability},
        {"whirlwind", CardType::Ability},    {"laser_gate", CardType::Trap},       {"sawblade", CardType::Trap},
        {"spike_pusher", CardType::Trap},    {"spinblade", CardType::Trap}};
    // Compared as a list, so the order counts as well: tubes, abilities, traps, and by id within
    // each. A new card must be added at its place in the expected list.
    std::vector<std::pair<std::string, CardType>> cards;
    for (const CardConfig* card : Get<AllCardConfigRegistry>().GetAllCardsConfig())
        cards.emplace_back(card->id, CardIdentifier::GetCardType(card->id));
    EXPECT_EQ(cards, expected);

    // Both tubes have to be common and free of VIP so that any player can get them.
    for (const char* id : {"basic_tube", "fast_tube"}) {
        const CardConfig& card = Get<AllCardConfigRegistry>().GetCardConfig(id);
        EXPECT_TRUE(card.rarity == CardRarity::Common && !card.isVipItem) << id;
    }
    EXPECT_LE(Get<TubeUpgradeHandler>().GetQuantityCost(1), 8);
    // Level 24 is the last one that can be upgraded, so a cost above zero there shows that the
    // tables reach far enough.
    for (const CardUpgradeHandler* handler : std::initializer_list<CardUpgradeHandler*>{
             &Get<TubeUpgradeHandler>(), &Get<AbilityUpgradeHandler>(), &Get<TrapCardUpgradeHandler>()})
        EXPECT_TRUE(handler->GetUpgradeCost(24) > 0 && handler->GetQuantityCost(24) > 0);

    const IPlayerUpgrade& income = *Get<PlayerUpgradeMap>().at(UpgradeType::Income);
    EXPECT_LE(income.StageRequired(), 2);
    // The gold from the first stage must pay for the first income upgrade.
    EXPECT_LE(income.GetCost(), Get<ILevelRegistry>().GetLevelData(1).goldReward);
}

TEST_F(Cards, ANewCardIsOfTheKindThatItsFileSays) {
    content["Tubes/ice_tube.json"] = R"({"kind": "Tube", "id": "ice_tube", "cardName": "Ice Tube"})";
    // The kind is on the second line of this text, and the warning must name that line. The launch
    // carries on without the card.
    content["Abilities/bad_tube.json"] = "{\n  \"kind\": \"Tube\",\n  \"id\": \"bad_tube\"\n}";
    Launch();
    EXPECT_EQ(TakeLog(), "Abilities/bad_tube.json:2: kind: The cards under Abilities/ are of the kind Ability\n");
    // A rejected card has no type at all; it is not filed under the folder's kind either.
    EXPECT_THROW(CardIdentifier::GetCardType("bad_tube"), DataError);
    EXPECT_EQ(CardIdentifier::GetCardType("ice_tube"), CardType::Tube);
    EXPECT_TRUE(CardIdentifier::IsTubeValid("ice_tube"));
    // The card goes into the deck as a tube, and the ability slot must stay empty.
    Deck().AddAnyCard("ice_tube", 2);
    EXPECT_EQ(Deck().GetCardData("ice_tube").type, CardType::Tube);
    EXPECT_EQ(Deck().EquippedAbility(), "");
    EXPECT_EQ(Get<AllCardConfigRegistry>().GetCardConfig("ice_tube").cardName, "Ice Tube");
}

TEST_F(Cards, RemoteEntriesPatchACopyOfTheCard) {
    Launch(R"({"tube_cards_config": {"steel_tube": {"base_stats": {"enemy_rate": 9, "elite_rate": 8}}, "new": {}},
               "trap_cards_config": {"sawblade": {"base_stats": {"blobs_per_hour": 100},
                                                  "stat_per_level": {"blobs_per_hour": 25}}}})");
    // The authored card is compared with the patched one: the remote rate of 9 may appear only in
    // the copy.
    const TubeConfig& authored = *FindAuthoredCard<TubeConfig>("steel_tube");
    const TubeConfig& tube = Get<CardConfigRegistry<TubeConfig>>().GetCardConfig("steel_tube");
    EXPECT_EQ(tube.baseAttributes.eliteEnemyRate, 8);
    EXPECT_NE(authored.baseAttributes.enemyRate, 9);
    // The authored step per level is kept, as the remote entry gives only base stats. Level 2 is
    // therefore the patched 9 plus one step.
    EXPECT_EQ(tube.GetAttributes(2).enemyRate, 9 + authored.attributePerLevel.enemyRate);
    EXPECT_EQ(tube.unlockStage, authored.unlockStage);
    // Asking again must return the same object, or references held elsewhere would point to
    // another copy.
    EXPECT_EQ(&Get<CardConfigRegistry<TubeConfig>>().GetCardConfig("steel_tube"), &tube);
    EXPECT_EQ(tube.baseAttributes.enemyRate, 9);

    const TrapConfig& trap = Get<CardConfigRegistry<TrapConfig>>().GetCardConfig("sawblade");
    EXPECT_EQ(trap.unlockStage, 0);
    // Level 3 is two steps above the base: 100 + 2 * 25 = 150.
    EXPECT_EQ(trap.GetAttributes(3).blobsPerHour, 150);
}

// A trap's stronghold attributes grow by a step a level from its base, which is level 1; level 0 is a step below it.
TEST(TrapCardAttributes, GrowByAStepALevelFromTheBaseAndRoundHalvesToEven) {
    TrapConfig trap;
    trap.baseAttributes = {.blobsPerHour = 100, .defensePoints = 40};
    trap.attributePerLevel = {.blobsPerHour = 25, .defensePoints = 5};
    for (const auto& [level, blobs, defence] : {std::tuple{1, 100, 40}, std::tuple{3, 150, 50}, {0, 75, 35}}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(trap.GetAttributes(level).blobsPerHour, blobs);
        EXPECT_EQ(trap.GetAttributes(level).defensePoints, defence);
    }
    // 5 * 0.5 is 2.5 and 3 * 0.5 is 1.5, and both round to 2. Rounding halves up would give 3 for
    // the first.
    const TrapAttributes halved = TrapAttributes{.blobsPerHour = 5, .defensePoints = 3}.Scale(0.5f);
    EXPECT_EQ(halved.blobsPerHour, 2);
    EXPECT_EQ(halved.defensePoints, 2);
}

TEST_F(Cards, UnknownIdsInASaveArePassedOver) {
    Launch();
    // This id reads as a path to another content file. It must be passed over like any unknown
    // card and must not load that file.
    Deck().AddTubeCard("../Levels/Level_1", 3);
    Deck().AddCard("from_the_future", 3);
    Deck().EquipTube("from_the_future");
    Deck().Process();

    Launch();
    const std::vector<CardData> tubes = Get<CardDeck<TubeConfig>>().GetAllCardData();
    // Only the basic tube is left, with no copies owned, and it is selected although an unknown
    // tube had been equipped.
    ASSERT_EQ(tubes.size(), 1u);
    EXPECT_EQ(tubes[0].owned, 0);
    EXPECT_EQ(Get<CardDeck<TubeConfig>>().SelectedCard()->id, "basic_tube");
    EXPECT_TRUE(Get<CardDeck<AbilityConfig>>().GetAllCardData().empty());
    EXPECT_EQ(Get<CardDeck<AbilityConfig>>().SelectedCard(), nullptr);
    EXPECT_FALSE(Get<AbilityTemplateLoader>().LoadImmediate());
}

TEST_F(Cards, AnUpgradeSpendsExactlyAndNeverPaysPastTheTable) {
    // The tables are indexed by the card's current level, which starts at 1. The first upgrade
    // costs 10 gold and 4 copies, and the 99 at index 0 must not be charged.
    const std::string costs = R"({"tube_upgrade_costs": {"gold": [99, 10, 0], "quantity": [99, 4]}})";
    Launch(costs);
    const auto upgrades = Record<CardUpgradeSignal>();
    auto& handler = Get<TubeUpgradeHandler>();
    Deck().AddTubeCard("fast_tube", 4);
    // With 9 gold the upgrade is one short, although there are enough copies.
    Player().AddGold(9);
    EXPECT_FALSE(handler.IsAnyUpgradeAvailable());
    Player().AddGold(1);
    EXPECT_TRUE(handler.IsAnyUpgradeAvailable());

    // The first call spends everything. The second is refused because the quantity table ends
    // before level 2, even though the gold cost there is 0. The third card isn't owned.
    for (const char* id : {"fast_tube", "fast_tube", "not_owned"})
        handler.UpgradeCard(id);
    EXPECT_EQ(upgrades->size(), 1u);
    // Lifts the card to level 3 with no entry in the quantity table, so no copies are taken and
    // owned stays at 0.
    handler.UpgradeCard("fast_tube", true);
    // A free upgrade skips the checks but still uses up the copies that the level asks for.
    Deck().AddTubeCard("shotgun_tube", 1);
    handler.UpgradeCard("shotgun_tube", true);
    // One copy less the four that level 1 asks for.
    EXPECT_EQ(Deck().GetCardData("shotgun_tube").owned, -3);
    EXPECT_EQ(upgrades->back().Level, 2);

    Launch();
    EXPECT_EQ(Deck().GetCardLevel("fast_tube"), 3);
    EXPECT_EQ(Deck().GetCardData("fast_tube").owned, 0);
    EXPECT_EQ(Player().Gold().Value(), 0);
}

TEST_F(Cards, TheLevelCapHoldsEvenWhenTheTablesGoOn) {
    // Forty zeros make each upgrade free and carry the tables past the cap, so the level alone can
    // decide. Levels -1, 25 and 30 are refused and 24 is allowed.
    const std::string free = ToJson(std::vector<int>(40)).ToText();
    Launch(fmt::format(R"({{"tube_upgrade_costs": {{"gold": {0}, "quantity": {0}}}}})", free));
    for (const int level : {-1, 24, 25, 30}) {
        Deck().GetCardData("basic_tube").level = level;
        EXPECT_EQ(Get<TubeUpgradeHandler>().CanUpgrade("basic_tube"), level == 24) << level;
    }
}

TEST_F(Cards, FeaturesOpenByStageOrByOwningACardAndTheFirstTrapComesOnce) {
    const std::string gates = R"({"ability_feature_settings": {"unlock_stage": 4, "reveal_stage": 2},
                                  "stronghold_settings": {"feature_unlock_stage": 4}})";
    Launch(gates);
    const auto open = [this] {
        return std::pair(Get<TubeFeatureAccess>().IsFeatureUnlocked(),
                         Get<AbilityFeatureAccessHandler>().IsFeatureUnlocked());
    };
    // At the first stage, with no cards, both features are closed. Stage 3 opens only the tubes,
    // as abilities are set to open at stage 4.
    EXPECT_EQ(open(), std::pair(false, false));
    Get<ILevelChanger>().ChangeLevel(3);
    EXPECT_EQ(open(), std::pair(true, false));
    // Goes back to the first stage, so that only owning a card can open the features in the next
    // check.
    Get<ILevelChanger>().ChangeLevel(1);
    Deck().AddAnyCard("fast_tube", 1);
    Deck().AddAnyCard("whirlwind", 1);
    EXPECT_EQ(open(), std::pair(true, true));
    EXPECT_FALSE(Deck().Data().Cards.contains("sawblade"));

    Get<ILevelChanger>().ChangeLevel(4);
    // Launches twice to show that the second one doesn't hand out another copy.
    for (int launches = 0; launches < 2; ++launches) {
        Launch(gates);
        EXPECT_EQ(Deck().GetCardData("sawblade").owned, 1);
    }
}

TEST_F(Cards, AbilityStatsGrowWithTheCardAndTheLab) {
    content["Buildings/Skills/Building_AbilityLab/Skill_AbilityRange.json"] = R"({"benefitPerLevel": 5})";
    content["Buildings/Skills/Building_AbilityLab/Skill_AbilityCooldown.json"] = R"({"benefitPerLevel": 10})";
    // After one upgrade the card is at level 2, so its radius is 2 + 0.5 = 2.5. Four lab levels of
    // 5 add 20%, which gives 3.
    Launch(R"({"ability_cards_config": {"whirlwind": {"cooldown": 30, "base_stats": {"duration": 4, "radius": 2},
                                                      "stat_per_level": {"duration": 1, "radius": 0.5}}}})");
    Deck().AddCard("whirlwind", 1);
    Deck().UpgradeAbility("whirlwind");
    Get<StrongholdDataProcessor>().Data().GetSkillData("Building_AbilityLab").skillLevels = {
        {"Skill_AbilityRange", 4}, {"Skill_AbilityCooldown", 5}};

    auto& stats = Get<IAbilityStatsProvider>();
    EXPECT_FLOAT_EQ(stats.GetRange("whirlwind", 0), 3);
    // The second argument looks that many levels ahead: 1 means level 3, so 4 + 2 * 1 = 6.
    EXPECT_FLOAT_EQ(stats.GetDuration("whirlwind", 1), 6);
    // Five lab levels of 10 make 50%, and the cooldown is divided by 1.5 and not cut by half: 30 /
    // 1.5 = 20.
    EXPECT_FLOAT_EQ(stats.GetCooldown("whirlwind"), 20);
}

TEST_F(Skills, RemoteCostsReplaceTheAuthoredOnesButNeverLeaveASkillWithout) {
    Launch();
    // Read before any remote costs are applied, to compare with later. Costs that are empty or
    // null must fall back to these.
    const LargeNumber income = Skill(UpgradeType::Income).GetCost();
    const LargeNumber bricks = Skill(UpgradeType::BrickBoost).GetCost();
    const LargeNumber tough = Skill(UpgradeType::TougherEnemies).GetCost();

    Launch(R"({"player_upgrades": {"income": {"gold_costs": []}, "brick_boost": {"gold_costs": []},
                                   "tough_enemies": {"gold_costs": null}, "click_power": {"gold_costs": [100, 200]}}})");
    EXPECT_EQ(Skill(UpgradeType::Income).GetCost(), income);
    EXPECT_EQ(Skill(UpgradeType::BrickBoost).GetCost(), bricks);
    EXPECT_EQ(Skill(UpgradeType::TougherEnemies).GetCost(), tough);

    const auto purchases = Record<PlayerUpgradeSignal>();
    // Past the end of the list the last cost repeats, so three taps cost 100 + 200 + 200 = 500.
    // That leaves 199, one short of a fourth purchase.
    Player().AddGold(699);
    for (int taps = 0; taps < 4; ++taps)
        Skill(UpgradeType::ClickPower).PurchaseUpgrade();
    // Raises the level without a purchase, so no signal is added and no gold is taken.
    Skill(UpgradeType::Luck).IncrementLevel();
    ASSERT_EQ(purchases->size(), 3u);
    EXPECT_EQ(purchases->back().NewLevel, 3);

    Launch();
    EXPECT_EQ(Player().Gold().Value(), 199);
    std::vector<std::string> next;
    for (const auto& [type, skill] : Get<PlayerUpgradeMap>())
        next.push_back(skill->GetBenefitText(1));
    // The texts come in the order of the upgrade map, so a reordered or added upgrade changes this
    // list.
    EXPECT_EQ(next, (std::vector<std::string>{"x2.0", "+1", "x1.20", "+2%", "+1", "x1.2"}));
}

} // namespace Velkor
