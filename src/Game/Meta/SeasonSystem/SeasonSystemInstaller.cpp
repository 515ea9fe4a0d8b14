/*
 * Binds the season's config, access, level, mission, reward and token services to the container
 * and declares the signals they share.
 */
#include "Game/Meta/SeasonSystem/SeasonSystemInstaller.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Meta/SeasonSystem/SeasonAccess.h"
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"
#include "Game/Meta/SeasonSystem/SeasonLevelManager.h"
#include "Game/Meta/SeasonSystem/SeasonMissionsManager.h"
#include "Game/Meta/SeasonSystem/SeasonRewardManager.h"
#include "Game/Meta/SeasonSystem/SeasonTokenCurrency.h"

namespace Velkor {

void SeasonSystemInstaller::Install(Container& container) {
    container.Bind<SeasonConfigProvider>().As<ISeasonConfigProvider>().Order(-200);
    container.Bind<SeasonAccessHandler>();
    container.Bind<SeasonMissionFactory>();
    // Bound without a common interface, so a user has to name the track it wants.
    container.Bind<FreeSeasonRewardManager>();
    container.Bind<PremiumSeasonRewardManager>();
    container.Bind<SeasonLevelManager>().As<ISeasonLevel>();
    // Supplies the `ISeasonPass` that `PremiumSeasonRewardManager` takes in its constructor.
    container.Bind<SeasonPremiumPassHandler>().As<ISeasonPass>();
    container.Bind<SeasonTokenCurrency>();
    // All three periods are bound to one interface, which does not tell the period;
    // `MissionPeriod` is on the base class of the managers.
    container.Bind<DailyMissionsManager>().As<ISeasonMissionManager>();
    container.Bind<WeeklyMissionsManager>().As<ISeasonMissionManager>();
    container.Bind<SeasonalMissionsManager>().As<ISeasonMissionManager>();
    container.Bind<SeasonMissionEligibilityChecker>();
    container.Bind<SeasonMissionDefinitionRegistry>();
    container.DeclareSignals<SeasonRewardClaimSignal, SeasonMissionTokenClaimSignal>();
}

} // namespace Velkor
