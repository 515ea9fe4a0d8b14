#include "Game/Core/CardSystem/AbilityConfig.h"
#include "Game/Core/CardSystem/CardConfig.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Stronghold/BuildingType.h"
#include "Game/Meta/SeasonSystem/SeasonMission.h"
#include "Game/Stronghold/Actions/BuildingActions.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"
#include "Game/Stronghold/UI/ActionPanels.h"
#include "Game/Stronghold/UI/BuildingSkillsUI.h"
#include "Game/Stronghold/UI/CardActionReward.h"
#include "Game/Stronghold/UI/CardTradeSelect.h"
#include "Game/Stronghold/UI/TownHallUI.h"
#include "Game/Stronghold/World/BuildingViews.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

TEST(StrongholdTradeTerms, TwoCopiesGoForEachThatComesAndNoMoreThanAreOwned) {
    struct Case {
        int owned, given, received;
    };
    for (const Case& each : {Case{1, 1, 1}, Case{3, 3, 2}, Case{10, 10, 5}, Case{14, 10, 5}, Case{0, 0, 0}}) {
        SCOPED_TRACE(each.owned);
        const TradeAction::Terms terms = TradeAction::TradeTerms(each.owned, 5);
        EXPECT_EQ(terms.given, each.given);
        EXPECT_EQ(terms.received, each.received);
    }
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ(TradeAction::TradeTerms(most, 5).given, 10);
    EXPECT_EQ(TradeAction::TradeTerms(most, most).received, most / 2 + 1);
    EXPECT_EQ(TradeAction::TradeTerms(most, most).given, most);
}

TEST(StrongholdLabDraw, TheEpicThresholdIncludesTheLegendaryShare) {
    AbilityLabActionSettings settings;
    settings.legendaryChance = 0.1f;
    settings.epicChance = 0.3f;
    EXPECT_EQ(AbilityLabAction::ResolveRewardRarity(0.0f, settings), CardRarity::Legendary);
    EXPECT_EQ(AbilityLabAction::ResolveRewardRarity(0.099f, settings), CardRarity::Legendary);
    EXPECT_EQ(AbilityLabAction::ResolveRewardRarity(0.1f, settings), CardRarity::Epic);
    EXPECT_EQ(AbilityLabAction::ResolveRewardRarity(0.299f, settings), CardRarity::Epic);
    EXPECT_EQ(AbilityLabAction::ResolveRewardRarity(0.3f, settings), CardRarity::Common);
    EXPECT_EQ(AbilityLabAction::ResolveRewardRarity(1.0f, settings), CardRarity::Common);
}

TEST(StrongholdTownStats, ProtectionRoundsHalvesToEven) {
    EXPECT_EQ(TownHallStatsPresenter::ProtectionPercentage(0.125f), 12);
    EXPECT_EQ(TownHallStatsPresenter::ProtectionPercentage(0.375f), 38);
    EXPECT_EQ(TownHallStatsPresenter::ProtectionPercentage(0.1f), 10);
    // Halves that a float rate holds just below or above them still go to the even side.
    EXPECT_EQ(TownHallStatsPresenter::ProtectionPercentage(39 / 200.0f), 20);
    EXPECT_EQ(TownHallStatsPresenter::ProtectionPercentage(33 / 200.0f), 16);
    EXPECT_EQ(TownHallStatsPresenter::ProtectionPercentage(1), 100);
}

/// In the stronghold at stage 12, with every building standing at level 1.
class StrongholdActionTest : public GameTest {
protected:
    void Enter(std::string_view deck, std::string_view stronghold = "{}") {
        Drive(fmt::format(R"(save Level.json {{"currentLevel": 12}}
            save TutorialData.json {{"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true, "stageChallengeTutorialStep": 2}}
            save Player.json {{"goldAmount": 500, "bricksAmount": 300}}
            save FortuneWheel.json {{"nextSpinTime": 4102444800}}
            save Misc.json {{"isFreshStartSeen": true}}
            save Deck.json {}
            save Stronghold.json {}
            until scene Home
            until control codexTabButton 3
            tap codexTabButton
            until scene Stronghold 10
            wait 1)",
                          deck, stronghold));
    }

    Container& Building(std::string_view name) {
        return Runtime::Get<Scenes>().SceneRoot()->Find(name)->GetContainer();
    }
    CardData& Card(const std::string& id) { return *Get<DeckDataProcessor>().Data().Cards.TryGet(id); }

    /// A tap on the wagon, its start, and its choice of cards in place.
    static constexpr std::string_view OpenTheTrade =
        "tap 0.84 0.68\nuntil control startActionButton 2\ntap startActionButton\nuntil control submitTradeButton 2\n";

    static constexpr std::string_view AllBuilt =
        R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}, "Building_Bank": {"isNotBuilt": false}, "Building_AbilityLab": {"isNotBuilt": false}, "Building_TradeWagon": {"isNotBuilt": false}}})";
};

// The trade drawer takes taps while it slides away: a second submit must neither take more cards nor replace the
// trade on its way.
TEST_F(StrongholdActionTest, ASecondSubmitWhileTheDrawerLeavesTakesNothing) {
    Enter(R"({"Cards": {"arrow_rain": {"id": "arrow_rain", "owned": 20}}, "equippedAbility": "arrow_rain"})", AllBuilt);
    Drive(OpenTheTrade);
    Drive("tap \"Arrow Rain x20\"\nwait 0.2\ntap \"Fast Tube x8\"\nwait 0.2");
    auto& presenter = Building("tradeWagon").Resolve<CardTradeSelectPresenter>();
    presenter.OnSubmitClick();
    presenter.OnSubmitClick();
    Drive("wait 0.5");

    EXPECT_EQ(Card("arrow_rain").owned, 4);
    const TradeActionCardData& trade = Get<StrongholdDataProcessor>().Data().tradeActionCardData;
    ASSERT_TRUE(trade.lastActionOwnedCard && trade.lastActionTargetCard);
    EXPECT_EQ(trade.lastActionOwnedCard->quantity, 16);
    EXPECT_EQ(trade.lastActionTargetCard->quantity, 8);
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().bricksAmount, 250);
}

// A pick beyond twice the cap shows how many of its copies go; a pick within it keeps its count, all of which goes,
// and the other card's label comes back whole. Offers are of the picked card's rarity, never the card itself.
TEST_F(StrongholdActionTest, APickedCardShowsWhatGoesAndTheOffersWhatComes) {
    Enter(
        R"({"Cards": {"arrow_rain": {"id": "arrow_rain", "owned": 20}, "acid_bath": {"id": "acid_bath", "owned": 3}}, "equippedAbility": "arrow_rain"})",
        AllBuilt);
    Drive(OpenTheTrade);
    Drive(R"(tap "Arrow Rain x20"
             wait 0.2
             expect control "Arrow Rain 16 / 20"
             expect control "Acid Bath x3"
             expect control "Fast Tube x8"
             expect not control "Arrow Rain x8"
             tap "Acid Bath x3"
             wait 0.2
             expect control "Arrow Rain x20"
             expect control "Fast Tube x2"
             expect not control "Acid Bath x2")");
}

// Closed and opened again before it has slid away, the choice starts over as at its first opening: nothing picked,
// the hint shown and the trade button off, so that no tap trades cards that the tiles do not show picked.
TEST_F(StrongholdActionTest, ATradeChoiceOpenedAgainWhileItLeavesStartsOver) {
    Enter(R"({"Cards": {"arrow_rain": {"id": "arrow_rain", "owned": 20}}, "equippedAbility": "arrow_rain"})", AllBuilt);
    Drive(OpenTheTrade);
    Drive(R"(tap "Arrow Rain x20"
             wait 0.2
             tap "Fast Tube x8"
             wait 0.6
             expect enabled submitTradeButton
             tap tradeCloseButton
             wait 0.15
             tap startActionButton
             wait 0.6
             expect disabled submitTradeButton
             expect text "Pick one of your cards"
             expect not control "Fast Tube"
             tap submitTradeButton
             wait 0.5)");
    EXPECT_EQ(Card("arrow_rain").owned, 20);
    EXPECT_FALSE(Get<StrongholdDataProcessor>().Data().tradeActionCardData.lastActionOwnedCard);
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().bricksAmount, 300);
}

// The double of a cap as large as an int is beyond one: the picked card keeps its whole count, all of which goes.
TEST_F(StrongholdActionTest, ACapAsLargeAsAnIntLeavesThePickedCountWhole) {
    Drive(
        R"(config building_action_config {"trade_wagon": {"action_params": [{"bricks": 50, "xp": 20, "duration": 2400, "max_cards": 2147483647}]}})");
    Enter(R"({"Cards": {"arrow_rain": {"id": "arrow_rain", "owned": 30}}, "equippedAbility": "arrow_rain"})", AllBuilt);
    Drive("tap 0.8 0.6\nuntil control startActionButton 2\ntap startActionButton\nuntil control submitTradeButton 2\n"
          "tap \"Arrow Rain x30\"\nwait 0.2\nexpect control \"Arrow Rain x30\"\nexpect control \"Fast Tube x15\"");
}

// Two cards share the copies, the first a quarter to three quarters of them; one card gets them all.
TEST_F(StrongholdActionTest, TheLabSplitsItsCopiesBetweenAtMostTwoOwnedAbilities) {
    Enter(
        R"({"Cards": {"arrow_rain": {"id": "arrow_rain"}, "acid_bath": {"id": "acid_bath"}, "basic_tube": {"id": "basic_tube"}}, "equippedAbility": "arrow_rain"})",
        AllBuilt);
    auto& lab = Building("abilityLab").Resolve<AbilityLabAction>();
    ASSERT_EQ(lab.CardCount(), 6);
    std::set<size_t> sizes;
    for (int draw = 0; draw < 40; ++draw) {
        const std::vector<CardRewardData> rewards = lab.CreateCardRewards();
        ASSERT_FALSE(rewards.empty());
        sizes.insert(rewards.size());
        int total = 0;
        for (const CardRewardData& reward : rewards) {
            EXPECT_NE(reward.Config->id, "basic_tube");
            total += reward.Quantity;
        }
        EXPECT_EQ(total, 6);
        if (rewards.size() == 2) {
            EXPECT_NE(rewards[0].Config->id, rewards[1].Config->id);
            EXPECT_GE(rewards[0].Quantity, 1);
            EXPECT_LE(rewards[0].Quantity, 4);
        }
    }
    EXPECT_EQ(sizes, (std::set<size_t>{1, 2}));
}

// One copy split between two cards goes whole to the second. A common draw finds nothing in a deck of epic abilities:
// the common list does not fall back to the others.
TEST_F(StrongholdActionTest, TheLabsLastCopyGoesToTheSecondCardAndACommonDrawFindsNoEpic) {
    Drive(
        R"(config building_action_config {"ability_lab": {"legendary_chance": 0, "epic_chance": 0.5, "action_params": [{"bricks": 60, "xp": 20, "duration": 3600, "cards": 1}]}})");
    Enter(
        R"({"Cards": {"air_strike": {"id": "air_strike"}, "enemy_cloner": {"id": "enemy_cloner"}}, "equippedAbility": "air_strike"})",
        AllBuilt);
    auto& lab = Building("abilityLab").Resolve<AbilityLabAction>();
    ASSERT_EQ(lab.CardCount(), 1);
    std::set<std::vector<int>> shapes;
    for (int draw = 0; draw < 60; ++draw) {
        std::vector<int> quantities;
        for (const CardRewardData& reward : lab.CreateCardRewards()) {
            EXPECT_EQ(reward.Config->rarity, CardRarity::Epic);
            quantities.push_back(reward.Quantity);
        }
        shapes.insert(quantities);
    }
    EXPECT_EQ(shapes, (std::set<std::vector<int>>{{}, {1}, {0, 1}}));
}

TEST_F(StrongholdActionTest, NoActionStartsWhileItsBuildingUpgrades) {
    const auto now = static_cast<uint64_t>(TestStartTime);
    Enter(
        "{}",
        fmt::format(
            R"({{"BuildingDataMap": {{"Building_TownHall": {{"isNotBuilt": false}}, "Building_Bank": {{"isNotBuilt": false, "xp": 40, "upgradeStartTime": {}, "upgradeDuration": 300}}}}}})",
            now - 10));
    auto& bank = Building("bank").Resolve<BankAction>();
    EXPECT_TRUE(bank.IsActionStartPrevented().Value());
    bank.StartAction();
    EXPECT_EQ(bank.ActionState().Value(), BuildingActionState::NotStarted);
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().bricksAmount, 300);
    EXPECT_FALSE(Get<StrongholdDataProcessor>().Data().GetActionData(BuildingIdentifiers::BankBuilding).isOngoing);
}

// The gold counter holds the taxes back until their coins land, then counts up to them, and never shows them before
// taking them away again.
TEST_F(StrongholdActionTest, TheTaxesCountUpAsTheirCoinsLand) {
    Enter(
        "{}",
        R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}, "Building_Bank": {"isNotBuilt": false}}, "buildingActionDataMap": {"Building_Bank": {"isOngoing": true, "startTime": 1000, "duration": 1800}}})");
    const GoldCurrencyController& gold = Get<GoldCurrencyController>();
    Building("bank").Resolve<BankActionPresenter>().ClaimReward();
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount.ToInt(), 560);

    int shown = gold.Value().ToInt();
    EXPECT_EQ(shown, 500);
    for (int frame = 0; frame < 180; ++frame) {
        Drive("wait 0.02");
        EXPECT_GE(gold.Value().ToInt(), shown) << "frame " << frame;
        shown = gold.Value().ToInt();
    }
    EXPECT_EQ(shown, 560);
}

// An action of no seconds is over as it starts: claimable at once, and saved as due, rather than running for good.
TEST_F(StrongholdActionTest, AnActionOfNoSecondsIsCompleteAsItStarts) {
    Enter("{}", AllBuilt);
    auto& bank = Building("bank").Resolve<BankAction>();
    bank.ChangeDuration(0);
    bank.StartAction();
    EXPECT_EQ(bank.ActionState().Value(), BuildingActionState::Complete);
    EXPECT_FALSE(bank.Timer().IsRunning());
    const BuildingActionData& saved =
        Get<StrongholdDataProcessor>().Data().GetActionData(BuildingIdentifiers::BankBuilding);
    EXPECT_TRUE(saved.isOngoing);
    EXPECT_EQ(saved.duration, 0u);
}

// A site's drawer opens as a building's does, but its action does not start: at a bank waiting to be built, and at a
// trade wagon whose stage is not reached. Nor does the wagon's trade, which would take its cards and give nothing.
TEST_F(StrongholdActionTest, NoActionStartsAtABuildingThatDoesNotStand) {
    Enter(R"({"Cards": {"arrow_rain": {"id": "arrow_rain", "owned": 20}}, "equippedAbility": "arrow_rain"})",
          R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}})");
    for (BuildingAction* action : {static_cast<BuildingAction*>(&Building("bank").Resolve<BankAction>()),
                                   static_cast<BuildingAction*>(&Building("tradeWagon").Resolve<TradeAction>())}) {
        action->StartAction();
        EXPECT_EQ(action->ActionState().Value(), BuildingActionState::NotStarted);
    }
    // The site's drawer opens, but its action is not offered: no trade is chosen there.
    Drive("tap 0.8 0.76\nuntil control startActionButton 2\nexpect disabled startActionButton\ntap startActionButton\n"
          "wait 0.5\nexpect not control submitTradeButton");
    EXPECT_EQ(Card("arrow_rain").owned, 20);
    EXPECT_FALSE(Get<StrongholdDataProcessor>().Data().tradeActionCardData.lastActionOwnedCard);
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().bricksAmount, 300);
    EXPECT_FALSE(Get<StrongholdDataProcessor>().Data().GetActionData(BuildingIdentifiers::BankBuilding).isOngoing);
}

// An action under way as the scene opens bursts over its building at once; the claim stops the burst and keeps it
// for the next action.
TEST_F(StrongholdActionTest, AnActionsEffectPlaysAsTheSceneOpensAndStaysForTheNext) {
    const auto now = static_cast<uint64_t>(TestStartTime);
    Enter(
        "{}",
        fmt::format(
            R"({{"BuildingDataMap": {{"Building_TownHall": {{"isNotBuilt": false}}, "Building_Bank": {{"isNotBuilt": false}}}}, "buildingActionDataMap": {{"Building_Bank": {{"isOngoing": true, "startTime": {}, "duration": 4}}}}}})",
            now));
    const auto effects = [] {
        return Runtime::Get<Scenes>().SceneRoot()->GetComponentsInChildren<BuildingActionVfx>();
    };
    ASSERT_EQ(effects().size(), 1u);
    const BuildingView& bank = *Building("bank").Resolve<IBuildingViewHandler>().ViewInstance();
    EXPECT_EQ(effects()[0]->Object().Position(), bank.Object().Position());

    Drive("clock 600\nwait 0.1");
    auto& tax = Building("bank").Resolve<BankAction>();
    ASSERT_EQ(tax.ActionState().Value(), BuildingActionState::Complete);
    Building("bank").Resolve<BankActionPresenter>().ClaimReward();
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_FALSE(effects()[0]->mainParticle->IsPlaying());
    tax.StartAction();
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_TRUE(effects()[0]->mainParticle->IsPlaying());
}

// The one skill drawer answers the building whose tile was tapped last.
TEST_F(StrongholdActionTest, TheSharedSkillDrawerUpgradesTheLastTappedBuilding) {
    Enter(
        "{}",
        R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}, "Building_Bank": {"isNotBuilt": false}, "Building_AbilityLab": {"isNotBuilt": false}}, "buildingSkillDataMap": {"Building_Bank": {"skillPoints": 1}, "Building_AbilityLab": {"skillPoints": 1}}})");
    auto& bank = Building("bank").Resolve<BuildingSkillsPresenter>();
    auto& lab = Building("abilityLab").Resolve<BuildingSkillsPresenter>();
    BuildingSkill* bankSkill = Building("bank").ResolveAll<BuildingSkill>().front();
    bank.OnSkillClick(bankSkill);
    bank.OnSkillDrawerCloseClick();
    BuildingSkill* labSkill = Building("abilityLab").ResolveAll<BuildingSkill>().front();
    lab.OnSkillClick(labSkill);
    Drive("wait 1\ntap skillUpgradeButton\nwait 0.3");

    StrongholdData& saved = Get<StrongholdDataProcessor>().Data();
    EXPECT_EQ(labSkill->Level().Value(), 1);
    EXPECT_EQ(saved.GetSkillData(BuildingIdentifiers::AbilityLabBuilding).skillPoints, 0);
    EXPECT_EQ(saved.GetSkillData(BuildingIdentifiers::BankBuilding).skillPoints, 1);
    EXPECT_EQ(bankSkill->Level().Value(), 0);
}

// A tile is marked while a point could raise it, below level 50; a skill at its cap shows that in the drawer, with no
// upgrade and no next benefit, and without a point the drawer's upgrade cannot be pressed.
TEST_F(StrongholdActionTest, ATileIsMarkedWhileAPointCanRaiseItAndASkillAtItsCapOffersNoUpgrade) {
    Enter(
        "{}",
        R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}, "Building_Bank": {"isNotBuilt": false}}, "buildingSkillDataMap": {"Building_Bank": {"skillPoints": 1, "skillLevels": {"Skill_LuckyLoot": 49, "Skill_SpeedCost": 50}}}})");
    Container& bank = Building("bank");
    const std::vector<Ref<BuildingSkillView>>& tiles = bank.Resolve<BuildingSkillsContainer>().SkillViews();
    const auto marks = [&tiles] {
        std::string shown;
        for (const Ref<BuildingSkillView>& tile : tiles)
            shown += tile->upgradeAvailableView->IsActive() ? '+' : '-';
        return shown;
    };
    EXPECT_EQ(marks(), "+-+");

    auto& presenter = bank.Resolve<BuildingSkillsPresenter>();
    auto& drawer = bank.Resolve<BuildingSkillDrawer>();
    const std::vector<BuildingSkill*> skills = bank.ResolveAll<BuildingSkill>();
    presenter.OnSkillClick(skills[1]);
    EXPECT_EQ(drawer.levelLabel->Text(), "50/50");
    EXPECT_TRUE(drawer.maxLevelView->IsActive());
    EXPECT_FALSE(drawer.upgradeButton->Object().IsActive());
    EXPECT_FALSE(drawer.upgradeCaretIcon->IsActive());
    EXPECT_FALSE(drawer.upgradeBenefitNextLabel->Object().IsActive());

    presenter.OnSkillClick(skills[2]);
    EXPECT_FALSE(drawer.maxLevelView->IsActive());
    EXPECT_TRUE(drawer.upgradeButton->Object().IsActive());
    EXPECT_TRUE(drawer.upgradeButton->Clickable());
    presenter.OnSkillUpgradeClick();
    EXPECT_EQ(marks(), "---");
    EXPECT_EQ(drawer.levelLabel->Text(), "1/50");
    EXPECT_FALSE(drawer.upgradeButton->Clickable());
}

// Transmuted cards come in half a second apart; the next presentation clears them at once.
TEST_F(StrongholdActionTest, RewardCardsComeInTurnAndGoWithTheNextReward) {
    Enter("{}");
    auto& abilities = Get<CardConfigRegistry<AbilityConfig>>();
    const std::vector<CardRewardData> cards{{&abilities.GetCardConfig("arrow_rain"), 2},
                                            {&abilities.GetCardConfig("acid_bath"), 3},
                                            {&abilities.GetCardConfig("air_strike"), 1}};
    auto& presenter = Get<CardActionRewardPresenter>();
    presenter.Present("Cards Transmuted", cards);
    Drive("wait 0.7");
    const std::vector<CardRewardAnimatedView*> shown =
        Runtime::Get<Scenes>().SceneRoot()->Find("rewardCards")->GetComponentsInChildren<CardRewardAnimatedView>();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FLOAT_EQ(shown[0]->canvasGroup->Alpha(), 1);
    EXPECT_GT(shown[1]->canvasGroup->Alpha(), 0);
    EXPECT_LT(shown[1]->canvasGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(shown[2]->canvasGroup->Alpha(), 0);

    presenter.Present("Trade Complete", CardRewardData{cards[0].Config, 4});
    Drive("wait 0.05");
    EXPECT_EQ(Runtime::Get<Scenes>()
                  .SceneRoot()
                  ->Find("rewardCards")
                  ->GetComponentsInChildren<CardRewardAnimatedView>()
                  .size(),
              1u);
    Drive("wait 3.5");
    EXPECT_FLOAT_EQ(Runtime::Get<Scenes>().SceneRoot()->Find("cardActionRewardView")->Require<CanvasGroup>().Alpha(),
                    0);
}

// The loot reads as plain numbers over the cap, and only loot can be collected.
TEST_F(StrongholdActionTest, TheLootLabelShowsPlainNumbersOverTheCap) {
    Enter("{}", AllBuilt);
    TownLootContainerView& loot =
        *Runtime::Get<Scenes>().SceneRoot()->Find("townHall")->GetComponentsInChildren<TownLootContainerView>().at(0);
    loot.SetView(1500, 3000);
    EXPECT_EQ(loot.blobsLabel->Text(), "1500 <size=34>/ 3000");
    EXPECT_TRUE(loot.lootCollectButton->Clickable());
    loot.SetView(0, 3000);
    EXPECT_EQ(loot.blobsLabel->Text(), "0 <size=34>/ 3000");
    EXPECT_FALSE(loot.lootCollectButton->Clickable());
}

// An explanation of a stat opens on its button and goes at the next press anywhere, staying there at no size; a press
// on the other button puts the first away before that one opens, and a press on its own opens it again.
TEST_F(StrongholdActionTest, AStatsExplanationGoesAtTheNextPressAnywhere) {
    Enter("{}", AllBuilt);
    Drive("tap 0.5 0.35\nuntil control dpInfoButton 2\nwait 0.5");
    const TownHallStatsContainerView& stats = *Runtime::Get<Scenes>()
                                                   .SceneRoot()
                                                   ->Find("townHall")
                                                   ->GetComponentsInChildren<TownHallStatsContainerView>()
                                                   .at(0);
    // Inactive until first opened, then its size.
    const auto size = [](const SceneObject& info) { return info.IsActive() ? info.LocalScale().x : -1.0f; };
    struct Step {
        const char* tap;
        float dp, blob;
    };
    for (const Step& step : {Step{"dpInfoButton", 1, -1}, Step{"blobInfoButton", 0, 1}, Step{"blobInfoButton", 0, 1},
                             Step{"0.5 0.3", 0, 0}, Step{"dpInfoButton", 1, 0}}) {
        Drive(fmt::format("tap {}\nwait 0.5", step.tap));
        SCOPED_TRACE(step.tap);
        EXPECT_FLOAT_EQ(size(*stats.dpStatInfoView), step.dp);
        EXPECT_FLOAT_EQ(size(*stats.blobStatInfoView), step.blob);
    }
}

// A building at its largest level shows a full bar that reads "MAX", whatever experience its record holds.
TEST_F(StrongholdActionTest, TheTitleOfABuildingAtItsLargestLevelReadsMax) {
    Enter("{}", R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false, "level": 10, "xp": 7}}})");
    Drive("tap 0.5 0.35\nwait 1");
    const BuildingTitleView& title =
        Runtime::Get<Scenes>().SceneRoot()->Find("titleView")->Require<BuildingTitleView>();
    EXPECT_EQ(title.levelLabel->Text(), "LVL 10");
    EXPECT_EQ(title.xpView->xpNumberLabel->Text(), "MAX");
    EXPECT_FLOAT_EQ(title.xpView->fillImage->FillAmount(), 1);
}

// The season's stronghold missions come once their buildings can be reached: the town hall and the bank at stage 8,
// the lab at 10 and the wagon at 12.
TEST_F(StrongholdActionTest, StrongholdMissionsComeWithTheirBuildings) {
    using enum SeasonMissionType;
    for (const auto& [stage, eligible] :
         {std::pair{7, std::array{false, false, false, false}}, std::pair{10, std::array{true, false, true, true}},
          std::pair{12, std::array{true, true, true, true}}}) {
        SCOPED_TRACE(stage);
        Drive(fmt::format("quit\nsave Level.json {{\"currentLevel\": {}}}\n"
                          "save FortuneWheel.json {{\"nextSpinTime\": 4102444800}}\nuntil scene Home",
                          stage));
        auto& checker = Get<SeasonMissionEligibilityChecker>();
        EXPECT_EQ(checker.IsEligibleForMission(CollectTax), eligible[0]);
        EXPECT_EQ(checker.IsEligibleForMission(TradeCards), eligible[1]);
        EXPECT_EQ(checker.IsEligibleForMission(TransmuteCards), eligible[2]);
        EXPECT_EQ(checker.IsEligibleForMission(StrongholdCollectBlobs), eligible[3]);
    }
}

} // namespace
} // namespace Velkor
