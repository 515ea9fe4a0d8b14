/*
 * Keeps one flag, whether the current stage has reached a remotely configured unlock stage. It is
 * worked out again on each stage change, scene change and arrival of remote config.
 */
#include "Game/Core/Stronghold/StrongholdAccessHandler.h"

#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Stronghold/StrongholdSettings.h"

namespace Velkor {

void StrongholdAccessHandler::Initialize() {
    _signalBus.Subscribe<NextStageSignal>(*this, &StrongholdAccessHandler::UpdateState);
    _signalBus.Subscribe<SceneChangeSignal>(*this, &StrongholdAccessHandler::UpdateState);
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &StrongholdAccessHandler::FetchSettings);
    // The signals report later changes only; without this call the flag would keep its default
    // until the first of them.
    FetchSettings();
}

void StrongholdAccessHandler::FetchSettings() {
    _unlockStage = _remoteConfig.GetClass<StrongholdSettings>(RemoteConfigKeys::StrongholdSettings).featureUnlockStage;
    UpdateState();
}

void StrongholdAccessHandler::UpdateState() {
    _canAccess.Set(_currentLevel.Stage() >= _unlockStage);
}

} // namespace Velkor
