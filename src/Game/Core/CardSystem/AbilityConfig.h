#pragma once

#include "Engine/Scene/Blueprint.h"
#include "Game/Core/CardSystem/CardConfig.h"

namespace Velkor {

enum class CastType {
    /// Aimed at the ground, and cast when the finger lifts.
    Area,
    /// Cast when the button is pressed.
    Instant,
};

struct AbilityAttributes {
    float duration = 0;
    float radius = 0;
    FIELDS(duration, radius)
};

/// A level takes its numbers from `IAbilityStatsProvider`, which knows the card's level and the remote overrides.
struct AbilityConfig : CardConfig {
    static constexpr std::string_view Folder = "Abilities/";
    static constexpr CardType Kind = CardType::Ability;
    static std::shared_ptr<const void> Load(const std::string& path) { return LoadCard<AbilityConfig>(path); }

    /// Seconds that the timer view adds to the duration.
    int executionDuration = 0;
    /// Has one `Ability`.
    Template castTemplateReference;
    CastType castType{};
    AbilityAttributes baseAttributes;
    AbilityAttributes attributePerLevel;
    /// Counted from the end of the duration.
    float cooldown = 60;
    FIELDS_WITH_BASE(CardConfig, executionDuration, castTemplateReference, castType, baseAttributes, attributePerLevel,
                     cooldown)

    float GetDurationByLevel(int level) const {
        return baseAttributes.duration + attributePerLevel.duration * (level - 1.0f);
    }
    float GetRangeByLevel(int level) const { return baseAttributes.radius + attributePerLevel.radius * (level - 1.0f); }
};

} // namespace Velkor
