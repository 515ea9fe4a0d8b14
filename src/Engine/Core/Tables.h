#pragma once

#include "Engine/Core/Standard.h"

namespace Velkor {

/// The entry at `index`, or the nearest one to it. Throws for an empty table.
auto& ClampedAt(auto& table, int64_t index) {
    return table.at(std::max<int64_t>(std::min<int64_t>(index, std::ssize(table) - 1), 0));
}

} // namespace Velkor
