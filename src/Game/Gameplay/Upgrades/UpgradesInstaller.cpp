/*
 * Binds the services behind the upgrades, mostly under their interfaces, so that buttons and
 * controllers depend on those and not on the classes.
 */
#include "Game/Gameplay/Upgrades/UpgradesInstaller.h"

#include "Game/Gameplay/Upgrades/LevelUpgradesController.h"
#include "Game/Gameplay/Upgrades/PlayerUpgradesController.h"
#include "Game/Gameplay/Upgrades/StageProperties.h"
#include "Game/Gameplay/Upgrades/UpgradeCostsController.h"

namespace Velkor::Gameplay {

void UpgradesInstaller::Install(Container& container) {
    container.Bind<StageProperties>().As<IStageProperties>();
    container.Bind<UpgradeCostsController>()
        .As<ITrapUpgradeCostProvider, ISpeedUpgradeCostProvider, IEnemyUpgradeCostProvider>();
    // The plain handlers are listed beside the ones with ads, so code that only sells for blobs
    // can ask for the narrower interface.
    container.Bind<LevelUpgradesController>()
        .As<ITrapUpgradeHandler, ISpeedUpgradeHandler, IEnemyUpgradeHandler, ITrapUpgradeWithAdsHandler,
            ISpeedUpgradeWithAdsHandler, IEnemyUpgradeWithAdsHandler>();
    // Has no interface, as its main work is done when it initializes.
    container.Bind<PlayerUpgradesController>();
}

} // namespace Velkor::Gameplay
