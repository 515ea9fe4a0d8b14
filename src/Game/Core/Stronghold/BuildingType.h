#pragma once

namespace Velkor {

enum class BuildingType { TownHall = 0, CentralBank = 1, AbilityLab = 2, TradeWagon = 3 };

/// The keys of the buildings' saved records, and the names of their resources.
namespace BuildingIdentifiers {

inline constexpr const char* TownHallBuilding = "Building_TownHall";
inline constexpr const char* BankBuilding = "Building_Bank";
inline constexpr const char* AbilityLabBuilding = "Building_AbilityLab";
inline constexpr const char* TradeWagonBuilding = "Building_TradeWagon";

} // namespace BuildingIdentifiers
} // namespace Velkor
