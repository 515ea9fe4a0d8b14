#pragma once

#include "Engine/UI/Sprite.h"

namespace Velkor {

struct BuildingSkillDefinition {
    std::string assetName;

    int buildingLevelRequirement = 0;
    Sprite skillIcon;
    std::string skillName;
    std::string skillDescription;
    std::string skillBenefitName;
    /// In percent.
    float benefitPerLevel = 0;
    int maxLevel = 50;
    std::string benefitDisplayFormat = "%{0}";
    FIELDS(buildingLevelRequirement, skillIcon, skillName, skillDescription, skillBenefitName, benefitPerLevel,
           maxLevel, benefitDisplayFormat)

    /// The key of its level in the save.
    const std::string& Id() const { return assetName; }
};

} // namespace Velkor
