/*
 * Hurts the enemies around it at intervals, while a separate timer started on enabling decides
 * when OnReturn runs. The damage therefore ends before the cloud does.
 */
#include "Game/Gameplay/LevelSystem/Projectiles/MushroomPoisonGas.h"

#include "Engine/Core/Waits.h"
#include "Engine/Physics/Physics.h"
#include "Game/Gameplay/EntitySystem/Entities.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"

namespace Velkor {

namespace {

constexpr float TickSeconds = 0.4f;
constexpr float LifeSeconds = 4;
constexpr float ShareOfDamage = 0.25f;

} // namespace

class MushroomPoisonGasInstaller : public ProjectilePoolInstaller<MushroomPoisonGas> {};

REGISTER_COMPONENT(MushroomPoisonGas)
REGISTER_COMPONENT(MushroomPoisonGasInstaller)

void MushroomPoisonGas::HandleEnabled() {
    _return = ReturnLater();
}

Task MushroomPoisonGas::ReturnLater() {
    co_await Delay(LifeSeconds);
    OnReturn.CallOnce();
    _procAmount = 0;
}

void MushroomPoisonGas::Tick() {
    // The last time starts at -1, so a new cloud hurts at once. Six ticks have five gaps of just
    // over 0.4 s, which takes about 2 s of the 4 s life.
    if (_procAmount < MostTicks && Time::Now() - _lastProcTime > TickSeconds)
        ProcDamage();
}

void MushroomPoisonGas::ProcDamage() {
    // A direct call counts toward the limit too, and restarts the interval.
    ++_procAmount;
    _lastProcTime = Time::Now();
    const auto damage = ShareOfDamage * static_cast<float>(_playerStats->Damage().Value());
    for (Collider* caught : Physics::OverlapSphereAll(Object().Position(), Reach, LayerMask::Of("Enemy"), _caught))
        if (auto* enemy = caught->GetComponent<IEnemyEntity>())
            enemy->TakeDamage(damage);
}

} // namespace Velkor
