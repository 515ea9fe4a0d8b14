/*
 * Binds the stronghold services that the other scenes use, and registers the building skills as
 * assets under their path.
 */
#include "Game/Meta/Stronghold/StrongholdSystemInstaller.h"

#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Stronghold/BuildingSkillDefinition.h"
#include "Game/Core/Stronghold/StrongholdAccessHandler.h"
#include "Game/Meta/Stronghold/StrongholdLoader.h"
#include "Game/Meta/Stronghold/StrongholdServices.h"

namespace Velkor {

REGISTER_ASSET(BuildingSkillDefinition, "Buildings/Skills/")

void StrongholdSystemInstaller::Install(Container& container) {
    container.Bind<BuildingAccessChecker>();
    // Bound as itself for entering and leaving, and as `IBuildingLoader` for those who only spawn
    // views.
    container.Bind<StrongholdLoader>().As<IBuildingLoader>();
    container.Bind<BricksCurrency>();
    container.Bind<StrongholdAccessHandler>();
    container.Bind<StrongholdSettingsHandler>().As<IStrongholdSettings>();
    container.Bind<StrongholdAlertService>().As<IStrongholdAlertService>();
}

} // namespace Velkor
