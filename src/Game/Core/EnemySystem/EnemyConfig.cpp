/*
 * Registers both enemy kinds as assets, each with its own folder.
 */
#include "Game/Core/EnemySystem/EnemyConfig.h"

namespace Velkor {

REGISTER_ASSET(EnemyPreset, "Enemies/Presets/")
REGISTER_ASSET(EliteConfig, "Enemies/Elites/")

} // namespace Velkor
