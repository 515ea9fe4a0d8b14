#pragma once

#include "Game/Meta/SeasonSystem/SeasonMission.h"

namespace Velkor {

/// The mission of a kind 0 to 11, with its services; throws for any other.
std::shared_ptr<SeasonMission> CreateSeasonMission(Container& container, SeasonMissionType type);

} // namespace Velkor
