/*
 * Tests the opening of card packs at two levels. The PackDraw fixture calls DrawPack directly with
 * made-up pools and a seeded random stream, so it can check rules over many seeds and measure
 * shares. The Packs fixture launches the project and follows a pack through stock, gold, deck,
 * card provider and auto-open handler. What must survive a restart is checked by calling Launch
 * again, after which services are looked up anew through Get.
 */
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/CardSignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Vip/VipMembership.h"
#include "Game/Meta/PackSystem/CardIdProvider.h"
#include "Game/Meta/PackSystem/CardPack.h"
#include "Game/Meta/PackSystem/PackAutoOpenHandler.h"
#include "Game/Meta/PackSystem/PackDraw.h"
#include "Support/EngineTest.h"
#include "Support/ProjectTest.h"

#include <set>

namespace Velkor {
namespace {

using enum CardRarity;
using Lines = std::vector<UnpackedCardData>;

struct PackDraw : EngineTest {
    /// That many common, epic and legendary cards, each with its rarity at the front of its id.
    static CardPools Pools(std::array<int, 3> counts) {
        // The rarity's enum value picks its count, so the counts {1, 0, 1} give one common card,
        // no epic and one legendary.
        CardPools pools;
        for (const CardRarity rarity : {Common, Epic, Legendary})
            for (int i = 0; i < counts[static_cast<int>(rarity)]; ++i)
                pools.Add(rarity, EnumName(rarity) + std::to_string(i));
        return pools;
    }

    Lines Draw(int seed, CardRarity pack, int size, const CardPools& pools) {
        // Seeding before the draw makes the result depend on the arguments alone, so a failure can
        // be repeated from the seed in its message.
        runtime.random = RandomStream(seed);
        return DrawPack(pack, size, {.commonChance = 1, .epicChance = 0.3f, .legendaryChance = 0.05f}, pools);
    }
};

struct Packs : ProjectTest {
    PlayerData& Player() { return Get<PlayerDataProcessor>().Data(); }

    bool CanFind(const std::string& id) {
        const std::vector<std::string> cards = Get<CardIdProvider>().GetAllUnlockedCards();
        return std::count(cards.begin(), cards.end(), id);
    }
};

} // namespace

TEST_F(PackDraw, EveryPackHasItsExactSizeAndItsPromisedCardWhateverThePools) {
    // The shapes leave out whole rarities: {2, 0, 0} has to spread 100 copies over two cards, and
    // {0, 3, 0} has no common card to fall back on.
    const std::array<int, 3> shapes[] = {{6, 4, 3}, {2, 0, 0}, {1, 0, 1}, {0, 3, 0}, {0, 0, 1}, {0, 2, 2}};
    for (const auto& shape : shapes) {
        const CardPools pools = Pools(shape);
        for (const auto& [pack, size] : {std::pair(Common, 10), {Epic, 50}, {Legendary, 100}}) {
            for (int seed = 0; seed < 100; ++seed) {
                const Lines lines = Draw(seed, pack, size, pools);
                std::set<std::string> ids;
                int copies = 0;
                for (const UnpackedCardData& line : lines) {
                    // The insert reports false for an id already seen, so a card drawn twice must
                    // show up as more copies on one line and not as a second line.
                    ASSERT_TRUE(line.Quantity >= 1 && line.Id.starts_with(EnumName(line.Rarity)) &&
                                ids.insert(line.Id).second)
                        << line.Id << ", seed " << seed;
                    copies += line.Quantity;
                }
                ASSERT_EQ(copies, size) << seed;
                // The promised rarity comes first in the list. It is excused when its pool is
                // empty, since the pack must still reach its full size with other cards.
                ASSERT_TRUE(pack == Common || pools.Of(pack).empty() || lines[0].Rarity == pack) << seed;
            }
        }
    }
    EXPECT_TRUE(Draw(1, Legendary, 100, {}).empty());
}

TEST_F(PackDraw, CountsRaritiesAndSpareCopiesFollowTheOdds) {
    constexpr int Seeds = 20'000;
    const CardPools pools = Pools({6, 5, 5});
    std::map<size_t, double> packsWithLines;
    std::map<CardRarity, double> firstLines, spareInMixedPairs;
    for (int seed = 0; seed < Seeds; ++seed) {
        // Packs here come out with two to four lines, so no pool of five or six cards runs out and
        // skews the shares.
        const Lines lines = Draw(seed, Common, 10, pools);
        packsWithLines[lines.size()] += 1.0 / Seeds;
        firstLines[lines[0].Rarity] += 1.0 / Seeds;
        // A line holds one sure copy, so a pack of two lines leaves 8 of its 10 copies to be
        // shared by the odds. Taking the sure copy off makes epic against common come out at 0.3
        // to 1.
        if (lines.size() == 2 && std::set{lines[0].Rarity, lines[1].Rarity} == std::set{Common, Epic})
            for (const UnpackedCardData& line : lines)
                spareInMixedPairs[line.Rarity] += line.Quantity - 1;
    }
    EXPECT_NEAR(packsWithLines[2], 0.7, 0.015);
    EXPECT_NEAR(packsWithLines[3], 0.2, 0.015);
    EXPECT_NEAR(packsWithLines[4], 0.1, 0.01);
    // The shares fit a single roll read against thresholds: below 0.05 is legendary and below 0.3
    // is epic, which leaves 0.3 - 0.05 = 0.25 for epic.
    EXPECT_NEAR(firstLines[Epic], 0.25, 0.015);
    EXPECT_NEAR(firstLines[Legendary], 0.05, 0.007);
    EXPECT_NEAR(spareInMixedPairs[Epic] / spareInMixedPairs[Common], 0.3, 0.015);
}

TEST_F(Packs, TheFirstPackIsFixedAndGoldPaysOnlyWhenNoneIsOwned) {
    Launch();
    const auto found = Record<CardFindSignal>();
    const auto opened = Record<PackOpenSignal>();
    auto& pack = Get<EpicCardPack>();
    Player().epicPacks = 1;
    // The gold covers exactly one pack and leaves 5, so the balance tells whether a pack was paid
    // for.
    Get<PlayerDataProcessor>().AddGold(pack.GoldCost() + 5);

    // The fixed contents add up to the epic pack's 50 copies, 8 + 42, though both cards are
    // common.
    EXPECT_EQ(pack.Open(), (Lines{{"fast_tube", 8, Common}, {"basic_tube", 42, Common}}));
    // One signal covers the whole pack, although two cards were found.
    EXPECT_EQ(found->size(), 1u);
    EXPECT_EQ(Player().goldAmount, pack.GoldCost() + 5);
    pack.Open();
    EXPECT_EQ(opened->size(), 2u);

    // The second launch shows that stock, gold and cards were saved. Two packs of 50 make the 100
    // copies.
    Launch();
    EXPECT_EQ(Player().epicPacks, 0);
    EXPECT_EQ(Player().goldAmount, 5);
    int copies = 0;
    for (const auto& [id, card] : Get<DeckDataProcessor>().Data().Cards)
        copies += card.owned;
    EXPECT_EQ(copies, 100);
}

TEST_F(Packs, WithNothingToFindNothingIsTaken) {
    // Both tubes become VIP cards, which a player outside the club can't find. Owning one of them,
    // as set below, doesn't change that, so the draw comes back empty and the pack stays in stock.
    for (const std::string id : {"basic_tube", "fast_tube"})
        content["Tubes/" + id + ".json"] = R"({"kind": "Tube", "isVipItem": true, "id": ")" + id + "\"}";
    Launch();
    Get<DeckDataProcessor>().AddTubeCard("fast_tube", 1);
    Player().commonPacks = 1;
    EXPECT_TRUE(Get<CommonCardPack>().Open().empty());
    EXPECT_EQ(Player().commonPacks, 1);
}

TEST_F(Packs, ACardIsFindableFromItsStageOrOnceOwnedAndAVipCardOnlyForMembers) {
    const std::string stages = R"({"tube_cards_config": {"steel_tube": {"unlock_stage": 5}}})";
    Launch(stages);
    Get<DeckDataProcessor>().AddAnyCard("black_hole", 1);
    Get<DeckDataProcessor>().AddAnyCard("double_tube", 1);
    Get<DeckDataProcessor>().Process();
    for (const int stage : {4, 5}) {
        // The card is hidden at stage 4 and found at 5, so the unlock stage itself already counts.
        Get<ILevelChanger>().ChangeLevel(stage);
        Launch(stages);
        EXPECT_EQ(CanFind("steel_tube"), stage == 5);
    }
    // Owning a card opens it ahead of its stage, but a VIP card stays hidden even when owned.
    EXPECT_TRUE(CanFind("black_hole"));
    EXPECT_FALSE(CanFind("double_tube"));

    Get<IMembership>().ActivateMembership();
    // The membership is switched on before the signal is fired, and the card is then found without
    // another launch.
    Get<SignalBus>().Fire(ProductPurchasedSignal{"vk_vipclub"});
    EXPECT_TRUE(CanFind("double_tube"));
}

TEST_F(Packs, AFetchThatLeavesAPackOutDoesNotMakeItFree) {
    launch.remoteConfig = WriteFile("remote.json", R"({"pack_settings": {"common_pack": {"gold_cost": 7}}})");
    Launch();
    // The remote settings arrive after the launch, so the costs are read once some time has run.
    RunFor(1);
    EXPECT_EQ(Get<CommonCardPack>().GoldCost(), 7);
    EXPECT_GT(Get<EpicCardPack>().GoldCost(), 0);
}

TEST_F(Packs, TheLowestRarityInStockOpensByItself) {
    Launch();
    // A negative stock counts as none, so nothing opens.
    Player().commonPacks = -1;
    EXPECT_FALSE(Get<PackAutoOpenHandler>().TryOpenPacks());

    Player().epicPacks = Player().legendaryPacks = 1;
    EXPECT_TRUE(Get<PackAutoOpenHandler>().TryOpenPacks());
    // The pack scene needs frames to load before its container can tell which rarity was chosen.
    RunFor(0.1);
    EXPECT_EQ(Runtime::Get<Scenes>().SceneRoot()->GetContainer().Resolve<PackOpenSettings>().PackRarity, Epic);
}

} // namespace Velkor
