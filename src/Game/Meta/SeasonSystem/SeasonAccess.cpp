/*
 * Decides whether the season is open to the player, and keeps the premium pass in the season's
 * record. Access is worked out on a new stage and on a fetched configuration; readers in between
 * get the stored value.
 */
#include "Game/Meta/SeasonSystem/SeasonAccess.h"
#include "Game/Core/Database/SeasonDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"

namespace Velkor {

void SeasonAccessHandler::Initialize() {
    _signalBus.Subscribe<NextStageSignal>(*this, &SeasonAccessHandler::UpdateAccess);
    _configProvider.OnConfigReady.Subscribe(*this, &SeasonAccessHandler::UpdateAccess);
}

void SeasonAccessHandler::UpdateAccess() {
    const SeasonConfig& config = _configProvider.Config();
    // Both limits are inclusive: with an unlockStage of 5, stage 5 is enough.
    _canAccessSeason.Set(config.endDate >= TimeUtils::GetCurrentTime() && _currentLevel.Stage() >= config.unlockStage);
}

bool SeasonPremiumPassHandler::IsPremiumPassActive() const {
    return _season.Data().isPremiumActive;
}

void SeasonPremiumPassHandler::ActivatePremiumPass() {
    // Flag and time are set together, ahead of the one Process call.
    _season.Data().isPremiumActive = true;
    _season.Data().premiumActivationTime = TimeUtils::GetCurrentTime();
    _season.Process();
}

} // namespace Velkor
