/*
 * Describes a trap card and works out its attributes for a level: the per-level part is scaled by
 * the levels above the first, then added to the base.
 */
#pragma once

#include "Engine/Scene/Blueprint.h"
#include "Game/Core/CardSystem/CardConfig.h"

namespace Velkor {

/// What a trap card does for the stronghold.
struct TrapAttributes {
    int blobsPerHour = 0;
    int defensePoints = 0;
    FIELDS(blobsPerHour, defensePoints)

    TrapAttributes Scale(float multiplier) const {
        // Rounds the whole product, not each level's share.
        return {RoundToInt(blobsPerHour * multiplier), RoundToInt(defensePoints * multiplier)};
    }
    TrapAttributes operator+(const TrapAttributes& other) const {
        // Adds as doubles, since two large ints could overflow before the clamp brought them into
        // range.
        const auto sum = [](double a, double b) { return ClampTo<int>(a + b); };
        return {sum(blobsPerHour, other.blobsPerHour), sum(defensePoints, other.defensePoints)};
    }
};

struct TrapConfig : CardConfig {
    // Ends in a slash because the id is appended directly.
    static constexpr std::string_view Folder = "TrapCards/";
    static constexpr CardType Kind = CardType::Trap;
    static std::shared_ptr<const void> Load(const std::string& path) { return LoadCard<TrapConfig>(path); }

    /// How it stands in the stronghold.
    Template viewTemplate;
    TrapAttributes baseAttributes;
    // At level 1 this is scaled by 0. With a base of 10 and 4 here, level 3 gives 10 + 4 * 2 = 18.
    TrapAttributes attributePerLevel;
    FIELDS_WITH_BASE(CardConfig, viewTemplate, baseAttributes, attributePerLevel)

    TrapAttributes GetAttributes(int level) const { return baseAttributes + attributePerLevel.Scale(level - 1.0f); }
};

} // namespace Velkor
