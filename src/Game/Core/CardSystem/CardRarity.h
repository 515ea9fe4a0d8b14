#pragma once

namespace Velkor {

/// Of cards and of packs.
enum class CardRarity { Common, Epic, Legendary };

} // namespace Velkor
