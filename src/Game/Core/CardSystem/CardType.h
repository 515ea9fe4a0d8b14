#pragma once

namespace Velkor {

enum class CardType { Ability, Tube, Trap };

} // namespace Velkor
