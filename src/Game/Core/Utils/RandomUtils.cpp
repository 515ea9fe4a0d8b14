/*
 * Draws a weighted index by walking the weights with one roll, and distinct numbers by shuffling
 * only the front of a pool.
 */
#include "Game/Core/Utils/RandomUtils.h"

#include "Engine/Core/Random.h"
#include <numeric>

namespace Velkor {

int RandomUtils::GetRandomByWeight(std::span<const float> weights) {
    const int count = static_cast<int>(weights.size());
    float roll = Random::Value() * std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (int i = 0; i < count; ++i) {
        if (roll < weights[i])
            return i;
        roll -= weights[i];
    }
    // Rounding can leave a roll that no weight takes, and the last index then catches it.
    return count - 1;
}

std::vector<int> RandomUtils::GenerateUniqueNumbers(int min, int max, int count) {
    const int size = max - min + 1;
    count = std::min(count, size);
    if (count <= 0)
        return {};
    std::vector<int> pool(size);
    std::iota(pool.begin(), pool.end(), min);
    // Each slot swaps with itself or a later one, so numbers already picked stay put.
    for (int i = 0; i < count; ++i)
        std::swap(pool[i], pool[Random::Range(i, size)]);
    pool.resize(count);
    return pool;
}

} // namespace Velkor
