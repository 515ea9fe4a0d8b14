#pragma once

#include "Engine/Core/Math.h"

// For counts that come from saves and remote values, which may be anything: they stop at the limits of an int.
namespace Velkor {

inline int SaturatingSum(int a, int b) {
    return ClampTo<int>(static_cast<double>(a) + b);
}

/// Each gives the new count.
inline int Increase(int& count, int amount = 1) {
    return count = SaturatingSum(count, amount);
}
inline int Decrease(int& count, int amount = 1) {
    return count = ClampTo<int>(static_cast<double>(count) - amount);
}

} // namespace Velkor
