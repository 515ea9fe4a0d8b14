/*
 * Registers the city's traps, three of which add nothing to AnimatedTrapView, and runs the
 * hydrant's spray. The clip's events switch the particles' emission and the collider on together
 * but off apart: emission ends at once, the collider a quarter of a second later.
 */
#include "Game/Gameplay/LevelSystem/Traps/CityTraps.h"
#include "Engine/Core/Waits.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"

namespace Velkor {

// The kinds of the city's streets.

class RoadBarrierTrap : public AnimatedTrapView {};
class TrainTrap : public AnimatedTrapView {};
class VehicleTrapView : public AnimatedTrapView {};

REGISTER_COMPONENT(FireHydrantTrap)
REGISTER_COMPONENT(RoadBarrierTrap)
REGISTER_COMPONENT(TrainTrap)
REGISTER_COMPONENT(VehicleTrapView)

void FireHydrantTrap::StartStream() {
    ToggleWater(true);
    hitCollider->SetEnabled(true);
}

void FireHydrantTrap::StopStream() {
    ToggleWater(false);
    DryLater();
}

void FireHydrantTrap::HandleCreated() {
    components.animator->On("StartStream").Subscribe(*this, &FireHydrantTrap::StartStream);
    components.animator->On("StopStream").Subscribe(*this, &FireHydrantTrap::StopStream);
}

void FireHydrantTrap::ToggleWater(bool value) {
    for (const Ref<ParticleSystem>& water : waterParticles)
        water->SetEmissionEnabled(value);
}

Task FireHydrantTrap::DryLater() {
    // Counted on the real clock, so a change in the pace of game time does not move it.
    co_await RealDelay(0.25f);
    hitCollider->SetEnabled(false);
}

} // namespace Velkor
