/*
 * Implements the kinds of tube as variations on TubeBase, and binds one of them to IEnemyTube by
 * the equipped card's id. Some change how a spawn request comes out, as two enemies or as a held
 * volley; others change the spawn speed or work a special pipe view from Tick. Whatever takes a
 * pipe through GetTube also moves the turn on, for spawns and effects alike.
 */
#include "Game/Gameplay/TubeSystem/Tubes.h"

#include "Engine/Core/Waits.h"
#include "Game/Core/CardSystem/TubeConfig.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Gameplay/TubeSystem/SpecialTubeViews.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"

namespace Velkor {

namespace {

constexpr float FastSpawnSpeed = 1.5f;
constexpr float VolleyRadius = 0.1f;
constexpr double ChaosInterval = 3;
constexpr float MaxChaosSpeed = 1.75f;
constexpr double BlowInterval = 5;
constexpr float BlowSeconds = 2;

} // namespace

void FastTube::Initialize() {
    TubeBase::Initialize();
    _spawnSpeed.Set(FastSpawnSpeed);
}

void DoubleTube::AddEnemy(const IEnemySpawnAction& spawnAction) {
    TubeView& tube = GetTube();
    const Quat rotation = tube.SpawnPoints().at(0)->Rotation();
    // Needs two spawn points on the pipe, as at() throws otherwise. Both enemies take the first
    // point's rotation.
    for (const size_t mouth : {0, 1})
        spawnAction.Spawn(tube.SpawnPoints().at(mouth)->Position(), rotation);
    AnimateTube(tube);
}

void ShotgunTube::Initialize() {
    TubeBase::Initialize();
    _stageProperties.EnemyLevel().Subscribe(*this, &ShotgunTube::OnEnemyUpgrade);
}

void ShotgunTube::OnEnemyUpgrade(int level) {
    // Integer division: level 10 gives 3 + 3 = 6. Levels 0 to 2 give the starting 3, and from
    // level 39 on it stays at 16.
    _enemyPerShoot = std::clamp(level / 3, 0, 13) + 3;
}

void ShotgunTube::Tick() {
    const auto count = static_cast<int>(_enemyQueue.size());
    if (count < _enemyPerShoot)
        return;
    TubeView& tube = GetTube();
    const SceneObject& point = *tube.SpawnPoints().at(0);
    // Empties the whole queue, even if it holds more than the volley needs. The count is at least
    // 3 here, so the division below is sound; four enemies stand at 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(count);
        _enemyQueue[i]->Spawn(point.Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * VolleyRadius,
                              point.Rotation());
    }
    // The queue holds plain pointers, so an action must stay alive from AddEnemy until its volley
    // is out.
    _enemyQueue.clear();
    AnimateTube(tube);
}

void ChaosTube::Tick() {
    if (!_speedChangeLimit.Allows(ChaosInterval))
        return;
    _spawnSpeed.Set(Random::Range(1.0f, MaxChaosSpeed));
    // Looked up once and kept, since each GetTube would use up a pipe's turn. The effect therefore
    // stays with that one pipe.
    if (!_chaoticTubeView)
        _chaoticTubeView = GetTube().Object().Require<ChaoticTubeView>();
    _chaoticTubeView->ShowSpeedChangeEffect();
}

void GlacierTube::Tick() {
    // The last blow time starts at 0, so the first blow comes once the clock is past 5. A blow
    // lasts 2 seconds, which ends it before the next is due.
    if (Time::Now() - _lastBlowTime > BlowInterval)
        BlowCold();
}

void GlacierTube::BlowCold() {
    _lastBlowTime = Time::Now();
    if (!_glacierTubeView)
        _glacierTubeView = GetTube().Object().Require<GlacierTubeView>();
    GlacierTubeView& view = *_glacierTubeView;
    view.ToggleColdBlow(true);
    // The wait is the pipe's own: one that goes with its level during a blow is not switched off.
    After(view, BlowSeconds, [&view] { view.ToggleColdBlow(false); });
}

/// Binds the kind of the equipped card. It must stand before the enemy system's installer.
class TubeSystemInstaller : public Installer {
    void InstallBindings(Container& container) override {
        const std::string& id = _deckDataProcessor->Data().equippedTube;
        // An id that matches none of these gets the basic tube.
        if (id == TubeIdentifiers::ShotgunTube)
            InstallTube<ShotgunTube>(container);
        else if (id == TubeIdentifiers::DoubleTube)
            InstallTube<DoubleTube>(container);
        else if (id == TubeIdentifiers::FastTube)
            InstallTube<FastTube>(container);
        else if (id == TubeIdentifiers::ChaoticTube)
            InstallTube<ChaosTube>(container);
        else if (id == TubeIdentifiers::GlacierTube)
            InstallTube<GlacierTube>(container);
        else
            InstallTube<BasicTube>(container);
    }

    template <class Kind>
    static void InstallTube(Container& container) {
        container.Bind<Kind>().template As<IEnemyTube>();
    }

    Injected<DeckDataProcessor> _deckDataProcessor{this};
};

REGISTER_COMPONENT(TubeSystemInstaller)

} // namespace Velkor
