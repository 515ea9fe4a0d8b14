#include "Engine/Render/Renderer.h"
#include "Engine/UI/Inspection.h"
#include "Support/Crowd.h"
#include "Support/GameTest.h"
#include "Support/TemporaryFolder.h"

#include <list>

namespace Velkor {
namespace {

using WholeGame = GameTest;

struct Frame {
    int drawCalls = 0, triangles = 0;
    size_t enemies = 0, labels = 0;
    FIELDS(drawCalls, triangles)
};

TEST_F(WholeGame, DrawCallsDoNotGrowWithEnemiesLabelsOrParticles) {
    const TemporaryFolder shots;
    Drive(Crowd::ScriptToEnter(60));
    Crowd crowd;
    crowd.Stage().TrapLevel().Set(0);

    // Half of them die and the others are grazed, so that numbers, sparks and splats are all in the air.
    const auto fight = [&](size_t enemies) {
        crowd.KeepAt(enemies);
        Drive("wait 2");
        const std::vector<EnemyView*> targets = crowd.Enemies();
        for (size_t i = 0; i < targets.size(); ++i)
            targets[i]->Object().Require<EnemyBase>().TakeDamage(i / Crowd::Kinds % 2 ? 1e6f : 0.01f);
        Drive("wait 0.1");
        Frame frame{.enemies = crowd.Enemies().size(), .labels = VisibleTexts().size()};
        ReadJson(frame, driver.Game().Shoot(shots.Path() + "/level.png"), "shot");
        return frame;
    };
    const Frame few = fight(24), many = fight(400);

    EXPECT_GT(many.enemies, few.enemies * 10);
    EXPECT_GT(many.labels, few.labels + 10);
    EXPECT_GT(many.triangles, few.triangles);
    // A rare effect may show in the large fight alone, and each kind is a draw.
    EXPECT_LE(many.drawCalls, few.drawCalls + 3);
}

TEST_F(WholeGame, AStageHasItsBackdropAndFogInTheFrameThatOpensIt) {
    // That frame is drawn before the scene's components start.
    driver.Game().Game();
    std::optional<bool> hasFog;
    Runtime::Get<Scenes>().OnLoaded.Subscribe(owner, [&](int) {
        if (Runtime::Get<Scenes>().OpenName() == "Game")
            hasFog = Runtime::Get<Renderer>().Fog().texture && Runtime::Get<Renderer>().Fog().params.z > 0;
    });
    Drive("until scene Game");
    EXPECT_EQ(hasFog, true);
}

TEST(Determinism, OneSeedAndScriptGiveOneGameInTurnOrSideBySide) {
    const std::string opening = Crowd::ScriptToSave(6) + R"(
        save Level.json {"currentLevel": 6, "trapLevel": 6, "speedLevel": 4, "enemiesLevel": 40, "blobsAmount": 5000}
        until scene Home
        until control playTabButton
        tap playTabButton
        until scene Game)";
    const std::array<std::string_view, 7> script{opening,    "wait 4",       "tap 0.5 0.5", "wait 4",
                                                 "monkey 8", "quit\nwait 2", "monkey 4"};
    // Each game takes a line in turn, and gives the hash of its state after it.
    const auto play = [&](std::initializer_list<uint64_t> seeds) {
        std::list<Driver> games;
        for (const uint64_t seed : seeds)
            games.emplace_back(Playthrough::Options{.runtime = {.seed = seed, .startTime = 1e9, .echoLogFrom = {}}});
        std::vector<std::vector<std::string>> hashes(games.size());
        for (const std::string_view lines : script)
            for (auto history = hashes.begin(); Driver & game : games) {
                EXPECT_EQ(game.RunJourney(lines), "");
                history++->push_back(game.Execute("stats")["hash"].ToText());
            }
        return hashes;
    };

    const std::vector<std::string> alone = play({7})[0];
    const auto together = play({7, 8, 7});
    EXPECT_EQ(together[0], alone);
    EXPECT_EQ(together[2], alone);
    EXPECT_NE(together[1].back(), alone.back());
}

} // namespace
} // namespace Velkor
