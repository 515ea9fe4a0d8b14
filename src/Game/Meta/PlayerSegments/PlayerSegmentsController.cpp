/*
 * Keeps the player's segment in step with the stage and the remote record. A new stage picks again
 * from the stored bands, while a fetched configuration first replaces the bands and then picks.
 */
#include "Game/Meta/PlayerSegments/PlayerSegmentsController.h"

#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"

namespace Velkor {

void PlayerSegmentsController::Initialize() {
    _signalBus.Subscribe<NextStageSignal>(*this, &PlayerSegmentsController::ChooseSegment);
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &PlayerSegmentsController::Refresh);
    Refresh();
}

void PlayerSegmentsController::Refresh() {
    _config = _remoteConfig.GetClass<PlayerSegmentConfig>(RemoteConfigKeys::PlayerSegments);
    ChooseSegment();
}

void PlayerSegmentsController::ChooseSegment() {
    const PlayerSegmentEntry* latest = nullptr;
    // The highest start not above the stage wins, whatever the order: with starts 20, 1 and 10,
    // stage 15 gets the band from 10. Of two equal starts, the first listed stays.
    for (const PlayerSegmentEntry& entry : _config.segments)
        if (entry.stage <= _currentLevel.Stage() && (!latest || entry.stage > latest->stage))
            latest = &entry;
    _currentSegment = latest ? std::optional(latest->id) : std::nullopt;
}

void PlayerSegmentsInstaller::Install(Container& container) {
    container.Bind<PlayerSegmentsController>().As<IPlayerSegment>();
}

} // namespace Velkor
