/*
 * Runs the countdown to the next elite and carries it, with the living elites, across saved
 * sessions. The spawn rate of regular enemies sets how fast the countdown runs, and `Tick` wears
 * it down by that pace. When it runs out, the spawn action is handed to the tube, while restored
 * elites bypass the tube and come straight from the factory.
 */
#include "Game/Gameplay/EnemySystem/Elite/EliteSpawner.h"

#include "Game/Core/Database/SavedSessionData.h"
#include "Game/Gameplay/EnemySystem/EnemyRateHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"

namespace Velkor {

namespace {

constexpr float MinSpawnRate = 5;
/// However many ticks are taken off it.
constexpr float ShortestCycle = 1;

} // namespace

void EliteSpawner::Initialize() {
    _enemyRateHandler.SpawnRate().Subscribe(*this, &EliteSpawner::UpdateEliteRate);
}

void EliteSpawner::UpdateEliteRate(float spawnRate) {
    const float ticks = _enemyRateHandler.TubeEliteTicks() + _enemyRateHandler.BaseEliteTicks();
    // The countdown always starts at 300, and ticks speed it up instead of shortening it. With 100
    // ticks it runs at 300 / 200 = 1.5 a second and lasts 200 seconds; from 299 ticks on it lasts
    // one.
    _secondPerTick = spawnRate < MinSpawnRate ? 0 : MaxSeconds / std::max(MaxSeconds - ticks, ShortestCycle);
}

void EliteSpawner::Tick() {
    _secondsLeft -= Time::Delta() * _secondPerTick;
    if (_secondsLeft < 0) {
        _secondsLeft = MaxSeconds;
        SpawnElite();
    }
}

void EliteSpawner::SpawnElite() {
    _enemyTube.AddEnemy(_spawnAction);
}

void EliteSpawner::SaveSession(SavedSessionData& sessionData) {
    sessionData.EliteSpawnProgress = _secondsLeft;
    // `emplace` replaces any older list, so a session without elites saves an empty one.
    std::vector<EnemySessionData>& saved = sessionData.EliteData.emplace();
    for (const EliteEnemy* elite : _eliteEnemyRegistry.Enemies())
        saved.push_back({Vector3Data::FromVector3(elite->Object().Position()),
                         Vector3Data::FromVector3(elite->Object().EulerAngles()), 0, elite->RemainingHealth()});
}

void EliteSpawner::LoadSession(const SavedSessionData& sessionData) {
    _secondsLeft = sessionData.EliteSpawnProgress;
    if (!sessionData.EliteData)
        return;
    for (const EnemySessionData& saved : *sessionData.EliteData)
        _eliteFactory.Create({.Position = saved.Position.ToVector3(),
                              .Rotation = saved.Rotation.ToQuaternion(),
                              .PreventScaleEffect = true,
                              .OverrideHealth = saved.Health});
}

} // namespace Velkor
