/*
 * Registers the three card families as assets, each under the folder that its own config type
 * declares.
 */
#include "Game/Core/CardSystem/AbilityConfig.h"
#include "Game/Core/CardSystem/TrapConfig.h"
#include "Game/Core/CardSystem/TubeConfig.h"

namespace Velkor {

REGISTER_ASSET(AbilityConfig, AbilityConfig::Folder)
REGISTER_ASSET(TrapConfig, TrapConfig::Folder)
REGISTER_ASSET(TubeConfig, TubeConfig::Folder)

} // namespace Velkor
