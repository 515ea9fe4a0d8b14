#pragma once

#include <span>
#include <vector>

namespace Velkor {

namespace RandomUtils {

/// An index, each as likely as its weight; -1 when there are none.
int GetRandomByWeight(std::span<const float> weights);
/// Up to `count` different numbers from `min` to `max`, both included, in random order.
std::vector<int> GenerateUniqueNumbers(int min, int max, int count);

} // namespace RandomUtils

} // namespace Velkor
