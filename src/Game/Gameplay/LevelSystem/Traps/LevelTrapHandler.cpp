/*
 * Applies the trap and speed levels to the level's traps, once at the start and again at each
 * upgrade. A trap level switches traps by their place in the list and then syncs them, so that a
 * newcomer falls in with the one before it. A speed level goes to the traps that are off too, so
 * they have it when they come on.
 */
#include "Game/Gameplay/LevelSystem/Traps/LevelTrapHandler.h"

#include "Game/Core/Audio/IAudioPlayer.h"
#include "Game/Gameplay/LevelSystem/LevelStats.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

namespace Velkor {

namespace {

/// The levels that a stage opens with are not purchases, so nothing celebrates them.
bool IsLevelUnderWay() {
    return Runtime::Get<Scenes>().TimeSinceLoad() > 0.25f;
}

} // namespace

void LevelTrapHandler::Initialize() {
    _trapStat.TrapLevel().Subscribe(*this, &LevelTrapHandler::OnTrapUpgrade);
    _speedStat.SpeedLevel().Subscribe(*this, &LevelTrapHandler::OnSpeedUpgrade);
    // Must come before SyncTraps, which passes over traps that are off.
    SetActivatedTrapAmount(_trapStat.TrapLevel().Value());
    SetTrapSpeed(_speedStat.SpeedLevel().Value());
    SyncTraps();
}

void LevelTrapHandler::OnTrapUpgrade(int level) {
    SetActivatedTrapAmount(level);
    SyncTraps();
    if (IsLevelUnderWay())
        PlayTrapEffect(level);
}

void LevelTrapHandler::OnSpeedUpgrade(int level) {
    SetTrapSpeed(level);
    if (IsLevelUnderWay())
        PlaySpeedEffect();
}

void LevelTrapHandler::SetActivatedTrapAmount(int level) {
    // Level 2 leaves the traps at 0 and 1 on and the rest off.
    for (int i = 0; i < std::ssize(_settings.trapViews); ++i)
        _settings.trapViews[i]->Toggle(i < level);
}

void LevelTrapHandler::SetTrapSpeed(int level) {
    for (const Ref<TrapView>& trap : _settings.trapViews)
        trap->SetSpeed(level);
}

void LevelTrapHandler::SyncTraps() {
    const auto& chain = _settings.overrideSyncOrder ? _settings.trapSyncList : _settings.trapViews;
    // Front to back, so that each trap copies from one already synced; the first sets the rhythm.
    for (size_t i = 1; i < chain.size(); ++i)
        if (chain[i]->Object().IsActive())
            chain[i]->SyncWithPrevious(*chain[i - 1]);
}

void LevelTrapHandler::PlayTrapEffect(int level) {
    // Level 3 shows its effect at index 2; a level with no trap of its own shows none.
    if (level < 1 || level > std::ssize(_settings.trapViews))
        return;
    Instantiate(_effects.trapSpawnParticle, {.position = _settings.trapViews[level - 1]->Object().Position()});
    _audioPlayer.PlayAudio(_effects.trapSpawnAudioClip);
}

void LevelTrapHandler::PlaySpeedEffect() {
    for (const Ref<TrapView>& trap : _settings.trapViews) {
        // The traps that are on stand at the front, so the first one off ends the search.
        if (!trap->Object().IsActive())
            break;
        Instantiate(_effects.trapSpeedParticle, {.position = trap->Object().Position()});
    }
    _audioPlayer.PlayAudio(_effects.trapSpeedAudioClip);
}

} // namespace Velkor
