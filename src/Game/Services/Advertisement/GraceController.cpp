/*
 * Tells whether the player is still in the ad-free first stages, by comparing level progress with
 * the remote settings. A run that starts in grace polls until it is over and then raises the event
 * once.
 */
#include "Game/Services/Advertisement/GraceController.h"
#include "Engine/Core/Waits.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/AppSignals.h"

namespace Velkor {

bool GraceController::IsOnGrace() {
    // Other services may ask before Initialize has run, so the settings are read on first use.
    if (!_graceConfig)
        ReadConfig();

    const Database::LevelData& level = _levelDataProcessor.Data();
    // With graceStage 3 and graceScore 50, stage 2 is in grace, stage 3 is with 49 blobs, and
    // stage 3 with 50 is not.
    if (level.currentLevel == _graceConfig->graceStage)
        return level.levelBlobsProgress < _graceConfig->graceScore;
    return level.currentLevel < _graceConfig->graceStage;
}

void GraceController::Initialize() {
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &GraceController::ReadConfig);
    if (IsOnGrace())
        AnnounceEnd();
}

void GraceController::ReadConfig() {
    // A missing record gives the defaults, so _graceConfig holds a value from here on.
    _graceConfig = _remoteConfig.FindClass<GraceConfig>(RemoteConfigKeys::GraceSettings).value_or(GraceConfig{});
}

Task GraceController::AnnounceEnd() {
    do
        co_await Delay(1);
    while (IsOnGrace());
    OnGraceEnded.Raise();
}

} // namespace Velkor
