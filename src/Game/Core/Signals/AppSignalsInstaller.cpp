/*
 * Declares to a container the signals that several features share, so the headers with their
 * definitions are included here.
 */
#include "Game/Core/Signals/AppSignalsInstaller.h"

#include "Game/Core/Signals/AdSignals.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/CardSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Signals/StrongholdSignals.h"

namespace Velkor {

void AppSignalsInstaller::Install(Container& container) {
    // Being defined in one of the included headers is not enough to be declared: of the ad signals
    // just AudioAdShownSignal is listed, and RemoteConfigReadySignal is not. A new shared signal
    // needs its own entry.
    container.DeclareSignals<SceneChangeSignal, NextStageSignal, StageCompleteSignal, StageCompleteFirstTimeSignal,
                             ProductPurchasedSignal, PopupShownSignal, PlayerUpgradeSignal, ReconnectedSignal,
                             ConnectionLostSignal, TutorialStartSignal, PurchaseFailedSignal, AbilityActivatedSignal,
                             FortuneWheelSpinSignal, PackOpenSignal, CardUpgradeSignal, CardFindSignal,
                             CardCollectSignal, AudioAdShownSignal, DailyOfferBoughtSignal, StageGoalCompleteSignal,
                             StageGoalRewardClaimSignal, MysteryRewardClaimedSignal>();
    container.DeclareSignals<UpgradeTrapSignal, UpgradeEnemySignal, UpgradeSpeedSignal>();
    // The stronghold's group, to which BuildingConstructedSignal does not belong although it
    // shares their header.
    container.DeclareSignals<BuildingUpgradeSignal, BuildingActionCompleteSignal, StrongholdBlobsCollectSignal,
                             CardTradeStartedSignal, BuildingSkillUpgradeSignal>();
}

} // namespace Velkor
