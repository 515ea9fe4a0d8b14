/*
 * Raises the threat over time and turns it into zombies. The bar hears of the threat through
 * announcements, while the spawner reads it every frame for its pace and for the kinds that may
 * gather. The spawner sends zombies only after the start signal, and stops when the base falls or
 * when the rewards sent reach the stage's target.
 */
#include "Game/Zombie/Level/ZombieWaves.h"

#include "Engine/UI/UI.h"
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Zombie/Level/ZombieLevelServices.h"
#include "Game/Zombie/Level/Zombies.h"

namespace Velkor {

REGISTER_ASSET(EnemyPoolEntries, "Zombie/Level/Kinds")

namespace {

constexpr double AnnouncementInterval = 10;

} // namespace

void ThreatLevelController::Initialize() {
    _threatLevel = _settings.baseThreatLevel;
    Announce();
}

void ThreatLevelController::Tick() {
    // Follows the game's time scale: a rate of 0.01 at scale 2 adds 0.2 in 10 seconds. The
    // announcements below go by the engine's clock alone.
    _threatLevel += Time::Delta() * _settings.threatIncreaseRate * _timeScale.CurrentTimeScale().Value();
    _threatLevel = std::min(_threatLevel, _settings.highestThreatLevel);
    if (Time::Now() - _lastAnnouncementTime >= AnnouncementInterval) {
        _lastAnnouncementTime = Time::Now();
        Announce();
    }
}

void ThreatLevelView::HandleCreated() {
    _threatLevelController->OnThreatLevelChange.Subscribe(*this, &ThreatLevelView::Show);
}

void ThreatLevelView::HandleStarted() {
    // The level's first announcement may have come before the bar was made.
    fillImage->SetFillAmount(_threatLevelController->ThreatLevel());
}

void ThreatLevelView::Show(float threatLevel) {
    fillImage->SetFillAmount(threatLevel);
    // Two pulses, ending unseen.
    Tween::Alpha(glowObject, 1, 0.5f, Ease::InOutSine).From(0.0f).Cycles(4, CycleMode::Yoyo);
}

REGISTER_COMPONENT(ThreatLevelView)

ZombieEnemy& ZombieFactories::Create(ZombieEnemyType type, const EnemySpawnConfig& config) const {
    const auto found = _factories.find(type);
    if (found == _factories.end())
        throw std::runtime_error(fmt::format("No zombies of the kind {} in this stage", EnumName(type)));
    return found->second(config);
}

namespace ZombieOutbreak {

void EnemySpawner::Initialize() {
    for (const EnemyPoolEntry& entry : _entries.enemyPoolEntries)
        _tiers.push_back({.EnemyType = entry.type,
                          .Preset = &*entry.preset,
                          .Rate = entry.spawnRate,
                          .MinThreatLevel = entry.minThreatLevel});
    for (const EnemyPoolEntry& entry : _entries.enemyPoolEntries)
        _highestReward = std::max(_highestReward, entry.preset->reward);
    if (!_tiers.empty())
        _tiers.front().Count = 1;
    _signalBus.Subscribe<GameStartedSignal>(*this, [this] { _maySpawn = true; });
    _signalBus.Subscribe<BaseDestroyedSignal>(*this, [this] { _maySpawn = false; });
}

void EnemySpawner::Tick() {
    const float threat = _threatLevelController.ThreatLevel();
    _enemyRate = IdleUtils::ZombieEvent::GetEnemyRate(threat);
    if (!_maySpawn)
        return;
    const float gathered = Time::Delta() * _enemyRate * _timeScale.CurrentTimeScale().Value();
    // Gathers fractions: at a rate of 2 a second, a tier with a share of 0.5 fills one zombie each
    // second. A tier above the threat gathers nothing yet.
    for (EnemySpawnTier& tier : _tiers)
        if (tier.MinThreatLevel <= threat)
            tier.Count += gathered * tier.Rate;

    // Counts the rewards of zombies sent, whether or not they have been killed.
    const LargeNumber spawned(static_cast<double>(_totalSpawnedReward));
    const LargeNumber& target = _settings.targetMoney;
    if (spawned >= target)
        return;
    // Near the end only the first kind comes, so the wave ends close to its target.
    if (spawned >= target - LargeNumber(static_cast<double>(_highestReward))) {
        if (EnemySpawnTier& first = _tiers.front(); first.Count > 1) {
            first.Count -= 1;
            Spawn(first);
        }
        return;
    }
    // Each tier sends at most one zombie a frame; whatever else it has gathered waits for the
    // next.
    for (EnemySpawnTier& tier : _tiers)
        if (tier.Count >= 1) {
            tier.Count -= 1;
            Spawn(tier);
        }
}

void EnemySpawner::Spawn(const EnemySpawnTier& tier) {
    // Only the first spawn point is used, and at() throws if there is none. The scatter keeps
    // zombies from coming out in single file.
    Vec3 position = _levelView.spawnPoints.at(0)->Position();
    position.x += Random::Range(-0.75f, 0.75f);
    position.z += Random::Range(-1.0f, 1.0f);
    // Towards -z, whatever way the point faces, until a direction volume turns it.
    const Quat rotation = Euler(Vec3(0, 180, 0));
    _factories.Create(tier.EnemyType, {.Position = position, .Rotation = rotation, .Preset = tier.Preset});
    // Added after Create, so a kind without a factory throws before its reward is counted.
    _totalSpawnedReward += tier.Preset->reward;
}

} // namespace ZombieOutbreak
} // namespace Velkor
