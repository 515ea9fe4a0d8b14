/*
 * Sends one event when a stage starts and a summary when it is completed for the first time. The
 * start clears the per-stage figures in the analytics record, the counting listeners fill them
 * during play, and the summary reads them back together with level, upgrade and deck data. The
 * record is thus the only link between the two events.
 */
#include "Game/Services/Analytics/Listeners/LevelEventsManager.h"

#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/UpgradeDataProcessor.h"
#include "Game/Core/Signals/GameplaySignals.h"

namespace Velkor {

void LevelEventsManager::Initialize() {
    On<NextStageSignal>([this](const NextStageSignal& next) { StartStage(next.Stage); });
    // The playtime in the summary includes the last unfinished interval only if
    // StageCompleteSignal has been handled before this signal.
    On<StageCompleteFirstTimeSignal>([this] { SendSummary(); });
}

void LevelEventsManager::StartStage(int stage) {
    // The stage comes from the signal, both here and in the event, so neither depends on whether
    // ICurrentLevel has moved on yet.
    _record.ResetLevelProgression(stage);
    _record.Process();
    Send(EventKeys::Advanced::LevelStart, {{"level", stage}, TotalPlaytime()});
}

void LevelEventsManager::SendSummary() {
    // A reference into the live record, not a copy, so the summary has to be built before the next
    // StartStage resets it.
    const LevelProgressionData& played = _record.Data().currentLevelProgression;
    const Database::LevelData& level = _level.Data();
    const UpgradeData& upgrades = _upgrades.Data();
    // The placement names are looked up as text and have to match what
    // RewardedAdShownAnalyticsSignal carries; a changed spelling would compile and miss the count.
    const AnalyticsParameters summary{
        Playtime(),
        TotalPlaytime(),
        {"trap_level", level.trapLevel},
        {"enemies_level", level.enemiesLevel},
        {"speed_level", level.speedLevel},
        {"int_watched", played.intWatched},
        {"rw_watched", played.rwWatched},
        {"rw_watched_gatex2", _record.GetRewardedAdPlacementImpressions("Rw_watched_gatex2")},
        {"rw_watched_doubleblobs", _record.GetRewardedAdPlacementImpressions("Rw_watched_doubleblobs")},
        {"rw_watched_gold", _record.GetRewardedAdPlacementImpressions("Rw_watched_gold")},
        {"selected_tube", _deck.Data().equippedTube},
        {"most_used_ability", _record.GetMostUsedAbility()},
        {"sessions", played.sessions},
        {"upgrade_pattern", _record.GetUpgradePattern()},
        {"level", level.currentLevel},
        {"upg_income", upgrades.incomeLevel},
        {"upg_damage", upgrades.damageLevel},
        {"upg_click", upgrades.clickPowerLevel},
        {"upg_luck", upgrades.luckLevel},
        {"upg_enemylevel", upgrades.toughEnemyLevel},
    };
    Send(EventKeys::Advanced::LevelComplete, summary);
}

} // namespace Velkor
