/*
 * Computes prices, rewards and event values from levels, and formats large numbers. Most prices
 * pass through Cost, which multiplies a factor by a power that grows with the level and rounds the
 * result to a step. The event's base formulas first bring the saved level into range.
 */
#include "Game/Core/Formulas/IdleUtils.h"

#include "Engine/Core/NumberFormat.h"

namespace Velkor::IdleUtils {
namespace {

LargeNumber Nearest(LargeNumber value, int step) {
    // For 256 and a step of 100, 2.56 rounds to 3, which gives 300.
    return LargeNumber::Round(value / step) * step;
}

/// Rounded twice, to a whole number and then to the step. Levels are summed as doubles, which no save can overflow.
LargeNumber Cost(double factor, double base, double power, int step) {
    return Nearest(LargeNumber::Round(LargeNumber::Pow(base, power) * factor), step);
}

} // namespace

LargeNumber GetTrapCost(int level, float powerBase, int offset) {
    // Level 0 is free by this special case; with base 4 and offset 3 the formula would ask 100.
    // Level 1 gives 4^4 = 256, so 300.
    return level == 0 ? 0 : Cost(1, powerBase, static_cast<double>(level) + offset, 100);
}

LargeNumber GetSpeedCost(int level, float powerBase, int offset) {
    // The level is also the factor, so level 0 costs 0 without a special case.
    return Cost(level, powerBase, static_cast<double>(level) + offset, 50);
}

LargeNumber GetEnemyCost(int level, float powerBase, int offset) {
    return level == 0 ? 0 : Cost(level + 1.0, powerBase, level + 1.0 + offset, 3);
}

LargeNumber GetUpgradeCost(int level, int offset) {
    return Cost(level + 1.0, 1.1f, level + 15.0 + offset, 5);
}

LargeNumber GenerateBonusBlobReward(int level) {
    // The cube passes the minimum late: level 7 gives 343, rounded to 250 and raised to 500, while
    // level 9 gives 729, rounded to 750.
    return LargeNumber::Max(Nearest(LargeNumber(level) * level * level, 250), 500);
}

int GenerateBonusGoldReward(int level) {
    // Multiplied as a LargeNumber, so a huge level cannot overflow an int product. Levels up to 4
    // get the minimum of 40.
    return std::max((LargeNumber(level) * 10).ToInt(), 40);
}

std::string FormatNumber(LargeNumber number) {
    constexpr std::string_view Suffixes = "kmbtqQs";
    if (number < 1000)
        return number.ToString();

    // Counts the thousands: 2,500,000 has exponent 6, so group 2 and the letter 'm'. The early
    // return above keeps the group at 1 or more, and the cap keeps the index inside Suffixes, so
    // numbers past 's' just get longer.
    const auto group = std::min<int64_t>(number.Exponent() / 3, Suffixes.size());
    std::string text = FormatFixed(number / LargeNumber(1, group * 3), group == 1 ? 1 : 2);
    if (text.ends_with(".0") || text.ends_with(".00"))
        text.erase(text.find('.'));
    return text + Suffixes[group - 1];
}

namespace ZombieEvent {

namespace {
/// A saved base level is 0 and up, and no player buys a million: beyond, the sums below would overflow.
int SavedLevel(int level) {
    return std::clamp(level, 0, 1'000'000);
}
} // namespace

LargeNumber GetTurretCost(int level) {
    return Cost(1, 3, level + 4.0, 50);
}

LargeNumber GetDamageCost(int level) {
    return Cost(level + 1.0, 1.1f, level + 11.0, 5);
}

LargeNumber GetFireRateCost(int level) {
    return Cost(level + 1.0, 1.1f, level + 16.0, 5);
}

int GetBaseHealth(int level) {
    level = SavedLevel(level);
    // The pieces rise by 5, then 10, then 25 a level and meet without a drop: level 8 gives 45,
    // level 9 gives 50, level 13 gives 90 and level 14 gives 100. From level 19 it stays at 250.
    if (level < 9)
        return 5 * level + 5;
    if (level < 14)
        return 10 * level - 40;
    return level < 19 ? 25 * level - 250 : 250;
}

int GetStartingMeat(int level) {
    return 3 * SavedLevel(level);
}

LargeNumber GetBaseUpgradeCost(int level) {
    // The curve runs from 5 at level 0 to 30 at level 4; after that the price is flat, 50 through
    // level 12 and then 100.
    if (level <= 4)
        return Cost(level + 1.0, 1.075, level + 21.0, 5);
    return level <= 12 ? 50 : 100;
}

float GetEnemyRate(float threatLevel) {
    const float base = threatLevel + 1;
    // Tested from the highest threat down, since a high threat passes the lower tests too.
    // Subtracting 1 makes a threat of 0 give a rate of 0.
    if (threatLevel > 0.8f)
        return std::pow(base, 2.75f) - 1;
    if (threatLevel > 0.7f)
        return std::pow(base, 2.5f) - 1;
    return (threatLevel > 0.45f ? std::pow(base, 2.3f) : base * base) - 1;
}

LargeNumber GetGoldReward(int, LargeNumber progress) {
    // A tenth of the progress, held between 10 and 100: 250 gives 25. The level has no influence.
    return std::clamp<LargeNumber>(LargeNumber::Round(progress / 10), 10, 100);
}

int GetRvMeatAmount(int baseLevel) {
    // The minimum of 15 covers levels 0 and 1; level 2 reaches it by the formula and level 3 gives
    // 20.
    return std::max(5 * SavedLevel(baseLevel) + 5, 15);
}

} // namespace ZombieEvent
} // namespace Velkor::IdleUtils
