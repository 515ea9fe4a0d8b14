#pragma once

#include "Engine/Core/Standard.h"
#include "Game/Core/CardSystem/CardType.h"

namespace Velkor {

namespace CardIdentifier {

inline constexpr const char* BasicTube = "basic_tube";
inline constexpr const char* FastTube = "fast_tube";
inline constexpr const char* Sawblade = "sawblade";

/// What the card's own file says it is. An id that names no card counts as an ability, as saves have long had it.
CardType GetCardType(std::string_view id);
/// Whether a tube's file has that id.
bool IsTubeValid(std::string_view id);

} // namespace CardIdentifier

} // namespace Velkor
