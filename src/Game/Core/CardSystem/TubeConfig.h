/*
 * Describes a tube card and works out its rates for a level, as a base plus a share for each level
 * above the first. Also names the ids of tubes that code refers to directly.
 */
#pragma once

#include "Engine/Scene/Blueprint.h"
#include "Game/Core/CardSystem/CardConfig.h"

namespace Velkor {

// Rates stay fractions throughout, so small gains per level are not rounded away as whole numbers
// would be.
struct TubeAttributes {
    /// Enemies a second, on top of the level's.
    float enemyRate = 0;
    /// Each unit brings elites ten seconds sooner.
    float eliteEnemyRate = 0;
    FIELDS(enemyRate, eliteEnemyRate)

    TubeAttributes Scale(float multiplier) const { return {enemyRate * multiplier, eliteEnemyRate * multiplier}; }
    TubeAttributes operator+(const TubeAttributes& other) const {
        return {enemyRate + other.enemyRate, eliteEnemyRate + other.eliteEnemyRate};
    }
};

struct TubeConfig : CardConfig {
    static constexpr std::string_view Folder = "Tubes/";
    // `LoadCard` compares this with the `kind` in the file and fails when they differ.
    static constexpr CardType Kind = CardType::Tube;
    static std::shared_ptr<const void> Load(const std::string& path) { return LoadCard<TubeConfig>(path); }

    /// Has a `TubeView` on its root.
    Template tubeTemplateReference;
    TubeAttributes baseAttributes;
    // With a base enemy rate of 0.5 and 0.25 here, level 3 gives 0.5 + 0.25 * 2 = 1.
    TubeAttributes attributePerLevel;
    FIELDS_WITH_BASE(CardConfig, tubeTemplateReference, baseAttributes, attributePerLevel)

    TubeAttributes GetAttributes(int level) const { return baseAttributes + attributePerLevel.Scale(level - 1.0f); }
};

namespace TubeIdentifiers {

// `CardIdentifier` spells out the ids of the basic and the fast tube too, so a change to either
// has to be made in both places.
inline constexpr const char* BasicTube = "basic_tube";
inline constexpr const char* DoubleTube = "double_tube";
inline constexpr const char* ShotgunTube = "shotgun_tube";
inline constexpr const char* FastTube = "fast_tube";
inline constexpr const char* ChaoticTube = "chaotic_tube";
inline constexpr const char* QuicksilverTube = "quicksilver_tube";
inline constexpr const char* GlacierTube = "glacier_tube";

} // namespace TubeIdentifiers

} // namespace Velkor
