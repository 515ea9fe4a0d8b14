#include "Game/Meta/Stronghold/StrongholdSystemInstaller.h"

#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Stronghold/BuildingSkillDefinition.h"
#include "Game/Core/Stronghold/StrongholdAccessHandler.h"

namespace Velkor {

REGISTER_ASSET(BuildingSkillDefinition, "Buildings/Skills/")

void StrongholdSystemInstaller::Install(Container& container) {
    container.Bind<BricksCurrency>();
    container.Bind<StrongholdAccessHandler>();
}

} // namespace Velkor
