/*
 * Pins the results of the idle economy's formulas, the short number format and the choice of
 * levels for endless stages. The functions are called directly, with no game started, so each
 * expectation depends on its arguments alone. Players' costs and stage order rest on these
 * numbers, so a change to a formula shows up here as a changed value.
 */
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/LevelSystem/LevelPicker.h"

#include <gtest/gtest.h>

namespace Velkor {

TEST(Formulas, CostsRoundToTheirStepsWithTiesToEven) {
    using namespace IdleUtils;
    const std::pair<LargeNumber, int> cases[] = {
        {GetTrapCost(0, 4, 3), 0},
        {GetTrapCost(1, 4, 3), 300},
        {GetSpeedCost(0, 2.5f, 4), 0},
        {GetSpeedCost(2, 2.5f, 4), 500},
        {GetEnemyCost(0, 1.1f, 10), 0},
        {GetEnemyCost(20, 1.1f, 10), 402},
        {GetUpgradeCost(4, 10), 80},
        {GenerateBonusBlobReward(5), 500},
        {GenerateBonusBlobReward(15), 3500},
        {GenerateBonusBlobReward(25), 15500},
        {ZombieEvent::GetTurretCost(1), 250},
        {ZombieEvent::GetDamageCost(9), 65},
        {ZombieEvent::GetFireRateCost(9), 110},
        {ZombieEvent::GetBaseUpgradeCost(4), 30},
        {ZombieEvent::GetBaseUpgradeCost(12), 50},
        {ZombieEvent::GetBaseHealth(13), 90},
        {ZombieEvent::GetBaseHealth(18), 200},
        // A save may hold any level: the base never has less than its first health, nor the sums overflow.
        {ZombieEvent::GetBaseHealth(std::numeric_limits<int>::min()), 5},
        {ZombieEvent::GetStartingMeat(std::numeric_limits<int>::max()), 3'000'000},
        {ZombieEvent::GetRvMeatAmount(std::numeric_limits<int>::min()), 15},
        {ZombieEvent::GetGoldReward(1, 55), 10},
        {ZombieEvent::GetGoldReward(1, 245), 24},
        {ZombieEvent::GetGoldReward(1, 2000), 100},
    };
    // The pointer difference is the entry's index, which names the failing row.
    for (const auto& entry : cases)
        EXPECT_EQ(entry.first.ToDouble(), entry.second) << "case " << &entry - cases;
    EXPECT_FLOAT_EQ(ZombieEvent::GetEnemyRate(0.8f), std::pow(1.8f, 2.5f) - 1);
    // 1.1 to the power of 20,000 is about 10^828, far beyond a double's limit near 10^308, so the
    // comparison is made between LargeNumbers.
    EXPECT_GT(GetEnemyCost(20'000, 1.1f, 10), LargeNumber(1, 800));
}

TEST(Formulas, ShortNumbersDropOnlyAWholeFraction) {
    // The last case shows the end of the suffixes in use: 4e24 is written as 4000 times 1e21 and
    // not carried further.
    const std::pair<double, const char*> cases[] = {{999, "999"}, {1500, "1.5k"}, {2000, "2k"},   {2.5e6, "2.50m"},
                                                    {3e6, "3m"},  {1e18, "1Q"},   {4e24, "4000s"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(IdleUtils::FormatNumber(LargeNumber(number)), text);
}

TEST(Formulas, EndlessStagesPickTheSameLevelsForEverAndDoNotRepeatSoon) {
    std::vector<int> picks;
    for (int index = 55; index < 300; ++index)
        picks.push_back(LevelPicker::GetLevelFor(index));

    EXPECT_EQ(std::vector(picks.begin(), picks.begin() + 11), std::vector({55, 51, 24, 54, 27, 0, 29, 3, 32, 5, 34}));
    // The window is the five picks before this one, itself excluded. Starting at the seventh pick
    // keeps it inside the vector; add 55 to a reported offset for the stage index.
    for (auto pick = picks.begin() + 6; pick != picks.end(); ++pick)
        EXPECT_TRUE(*pick >= 0 && *pick <= 55 && std::count(pick - 5, pick, *pick) == 0) << pick - picks.begin();
}

} // namespace Velkor
