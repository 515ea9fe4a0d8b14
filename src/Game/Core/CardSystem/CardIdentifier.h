#pragma once

#include "Engine/Core/Standard.h"
#include "Game/Core/CardSystem/CardType.h"

namespace Velkor {

namespace CardIdentifier {

inline constexpr const char* BasicTube = "basic_tube";
inline constexpr const char* FastTube = "fast_tube";
inline constexpr const char* Sawblade = "sawblade";

inline constexpr std::array<std::string_view, 7> TubeCards{BasicTube,      "chaotic_tube", "double_tube", FastTube,
                                                           "shotgun_tube", "steel_tube",   "glacier_tube"};
inline constexpr std::array<std::string_view, 9> AbilityCards{"acid_bath",     "air_strike",    "arrow_rain",
                                                              "black_hole",    "enemy_cloner",  "golden_touch",
                                                              "swift_enemies", "trap_overload", "whirlwind"};
inline constexpr std::array<std::string_view, 4> TrapCards{Sawblade, "spinblade", "spike_pusher", "laser_gate"};

/// An id in no table counts as an ability.
CardType GetCardType(std::string_view id);
bool IsTubeValid(std::string_view id);

} // namespace CardIdentifier

} // namespace Velkor
