/*
 * Registers where level assets are found and scales a level's pack rewards.
 */
#include "Game/Core/LevelSystem/LevelData.h"

namespace Velkor {

REGISTER_ASSET(LevelData, "Levels/Level_")
REGISTER_ASSET(LevelGroupEntry, "Levels/Groups/")

void LevelPackRewards::MultiplyAll(float multiplier) {
    // Each count is rounded by itself, so 3 packs at 0.1 become 0.
    for (int* count : {&commonPacks, &epicPacks, &legendaryPacks})
        *count = RoundToInt(static_cast<float>(*count) * multiplier);
}

} // namespace Velkor
