#pragma once

#include "Engine/Scene/Blueprint.h"
#include "Game/Core/Stronghold/BuildingType.h"

namespace Velkor {

/// One building of the stronghold. The asset is named after the building's id.
struct BuildingDefinition {
    static constexpr const char* PathPrefix = "Buildings/Building_";

    std::string assetName;
    std::string buildingName;
    Template actionVfxTemplate;
    BuildingType buildingType{};
    /// Empty for a building that is never under construction.
    Template constructionViewAssetReference;
    Template buildingViewAssetReference;
    FIELDS(buildingName, actionVfxTemplate, buildingType, constructionViewAssetReference, buildingViewAssetReference)

    const std::string& Id() const { return assetName; }
};

} // namespace Velkor
