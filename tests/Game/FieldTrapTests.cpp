/*
 * Runs an authored level's traps one at a time to see that each can kill from where it was placed.
 * After a common switch-off, a trap is started at speed 1 and then at speed 12, and the round
 * lasts until the death listener moves the shared kill counter. Crystals without a partner are
 * passed over, and a pair runs together.
 */
#include "Game/Core/EnemySystem/DeathListeners.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/LevelSystem/Traps/CrystalTrap.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"
#include "Support/AuthoredLevels.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

class FieldTrapTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(FieldTrapTest, EveryTrapKillsWhereItStandsAtTheLowestAndHighestSpeed) {
    Drive(fmt::format(R"(save Level.json {{"currentLevel":{},"enemiesLevel":2}})", GetParam()));
    Drive("wait 1\nscene Scenes/Game\nwait 1");
    const auto& traps = Get<LevelView>().TrapViews();
    for (const Ref<TrapView>& trap : traps)
        trap->Toggle(false);
    int kills = 0;
    Get<EnemyDeathListener>().OnEnemyKilled.Subscribe(owner, [&] { ++kills; });

    for (const Ref<TrapView>& trap : traps) {
        // A crystal strikes along its beam to its partner, which is tried with it.
        auto* crystal = dynamic_cast<CrystalTrap*>(&*trap);
        // A beam needs two ends, so a lone crystal has nothing to strike along and is not counted
        // as a failure.
        if (crystal && !crystal->connectedCrystal)
            continue;
        for (const int speed : {1, 12}) {
            kills = 0;
            trap->SetSpeed(speed);
            trap->Toggle(true);
            if (crystal) {
                crystal->connectedCrystal->Toggle(true);
                crystal->SyncWithPrevious(*crystal->connectedCrystal);
            }
            // Half-second steps give a slow trap up to 60 seconds, while a quick one ends its
            // round early.
            for (int half = 0; half < 120 && kills == 0; ++half)
                Drive("wait 0.5");
            EXPECT_GT(kills, 0) << trap->Object().Name() << " at speed " << speed;

            // What it has launched must not count for the next.
            trap->Toggle(false);
            if (crystal)
                crystal->connectedCrystal->Toggle(false);
            Drive("wait 1");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, FieldTrapTest, testing::ValuesIn(AuthoredLevels));

} // namespace
} // namespace Velkor
