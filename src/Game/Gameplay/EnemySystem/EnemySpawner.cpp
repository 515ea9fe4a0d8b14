/*
 * Turns elapsed time into enemies: each tick feeds one counter for plain enemies and one for each
 * open tier, and the plain counter releases enemies through the tube. Tier counters release
 * nothing themselves; they only raise the level of the enemy that the plain counter lets out. Rate
 * changes arrive by subscription and may open further tiers. Saving and loading bypass the
 * counters: enemies on the field are written out by preset index and rebuilt directly through the
 * factory.
 */
#include "Game/Gameplay/EnemySystem/EnemySpawner.h"

#include "Engine/Core/Saturating.h"
#include "Engine/Core/Tables.h"
#include "Game/Core/Database/SavedSessionData.h"
#include "Game/Core/EnemySystem/EnemyConfigProvider.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Gameplay/EnemySystem/EnemyGlobalSpeedController.h"
#include "Game/Gameplay/EnemySystem/EnemyRateHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"

#include <charconv>

namespace Velkor::Gameplay {

namespace {

/// 2 for "Enemy_3", and nothing for a name without a number.
std::optional<int> ConfigIndexOf(const EnemyPreset& preset) {
    // Only the second piece counts, so "Enemy_3_Big" gives 2 and "Big_Enemy_3" gives nothing.
    // LoadSession uses the result as a position in EnemyPresets, so the preset numbered 3 must
    // stand third in that list.
    const std::vector<std::string_view> pieces = Split(preset.assetName, "_");
    int number = 0;
    if (pieces.size() < 2 || std::from_chars(pieces[1].begin(), pieces[1].end(), number).ec != std::errc())
        return std::nullopt;
    return number - 1;
}

} // namespace

void EnemySpawner::Initialize() {
    for (const Asset<EnemyPreset>& preset : _settings.EnemyPresets)
        _spawnActions.emplace_back(*preset, _enemyFactory);
    _rateHandler.SpawnRate().Subscribe(*this, &EnemySpawner::UpdateRate);
}

void EnemySpawner::UpdateRate(float rate) {
    _enemyRate = rate;
    _enemyUpgradeLevel = _stageProperties.EnemyLevel().Value();
    // Remote lists may differ in length: a tier needs both its bracket and its rate.
    const size_t tiers = std::min(_settings.EnemyLevelBrackets.size(), _settings.EnemyRates.size());
    // Stops at the first bracket not yet reached, so the brackets must ascend. One call can open
    // several tiers, and an open tier never closes.
    while (_toughEnemyCounts.size() < tiers &&
           _enemyUpgradeLevel >= _settings.EnemyLevelBrackets[_toughEnemyCounts.size()])
        _toughEnemyCounts.push_back(0);
}

void EnemySpawner::Tick() {
    const float seconds = Time::Delta() * _globalSpeed.Speed();
    _enemyCount += seconds * _enemyRate * _enemyTube.SpawnSpeed().Value();
    for (size_t i = 0; i < _toughEnemyCounts.size(); ++i) {
        // A tier runs at its plain rate on reaching its bracket and gains as much again with each
        // further level: with bracket 5 and upgrade level 7 the factor is 1 + 7 - 5 = 3.
        const float levels =
            1 + static_cast<float>(_enemyUpgradeLevel) - static_cast<float>(_settings.EnemyLevelBrackets[i]);
        _toughEnemyCounts[i] += seconds * _settings.EnemyRates[i] * levels;
    }
    // The counters above have already grown by now, so a full field builds up a backlog that
    // leaves one enemy a tick once there is room.
    if (_enemyCount <= 1 || IsFieldFull() || _spawnActions.empty())
        return;

    _enemyCount -= 1;
    // Taking a tier uses it up, so this must come after the checks that can still call off the
    // spawn.
    const int level = SaturatingSum(TakeTierLevel(), _playerStats.EnemyLevelIncrease().Value());
    _enemyTube.AddEnemy(ClampedAt(_spawnActions, level));
}

bool EnemySpawner::IsFieldFull() const {
    const int cap = _currentLevel.LevelSettings().maxEnemyCount;
    return cap >= 0 && std::ssize(_enemyRegistry.Enemies()) >= cap;
}

int EnemySpawner::TakeTierLevel() {
    for (int level = static_cast<int>(_toughEnemyCounts.size()); level > 0; --level) {
        if (float& count = _toughEnemyCounts[level - 1]; count >= 1) {
            // Drops the remainder, unlike the plain counter: 2.4 falls to 0, not 1.4, so a tier
            // saves up no more than one tough enemy.
            count = 0;
            return level;
        }
    }
    return 0;
}

void EnemySpawner::SaveSession(SavedSessionData& sessionData) {
    // An empty field still saves an empty list, which is distinct from having no enemy data.
    std::vector<EnemySessionData>& saved = sessionData.EnemyData.emplace();
    for (const EnemyView* view : _enemyRegistry.Enemies()) {
        const SceneObject& object = view->Object();
        // Each listed view needs its preset by now, as the pointer is followed unchecked. An enemy
        // whose preset has no number is left out of the save.
        if (const std::optional<int> index = ConfigIndexOf(*view->enemyConfig))
            saved.push_back({Vector3Data::FromVector3(object.Position()),
                             Vector3Data::FromVector3(object.EulerAngles()), *index,
                             object.Require<EnemyBase>().RemainingHealth()});
    }
}

void EnemySpawner::LoadSession(const SavedSessionData& sessionData) {
    if (!sessionData.EnemyData)
        return;
    for (const EnemySessionData& saved : *sessionData.EnemyData) {
        // The list of presets may have been longer when the session was saved.
        if (saved.ConfigIndex < 0 || saved.ConfigIndex >= std::ssize(_settings.EnemyPresets))
            continue;
        // Goes past the tube and the field's cap, so that enemies return where they stood with the
        // health they had.
        _enemyFactory.Create({.Position = saved.Position.ToVector3(),
                              .Rotation = saved.Rotation.ToQuaternion(),
                              .Preset = &*_settings.EnemyPresets[saved.ConfigIndex],
                              .IsDupe = true,
                              .PreventScaleEffect = true,
                              .OverrideHealth = saved.Health});
    }
}

} // namespace Velkor::Gameplay
