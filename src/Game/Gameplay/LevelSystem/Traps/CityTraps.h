#pragma once

#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

class Collider;
class ParticleSystem;

/// Sprays across the lane between its clip's events "StartStream" and "StopStream".
class FireHydrantTrap : public AnimatedTrapView {
public:
    std::vector<Ref<ParticleSystem>> waterParticles;
    Ref<Collider> hitCollider;
    FIELDS_WITH_BASE(AnimatedTrapView, waterParticles, hitCollider)

    void StartStream();

    /// The last of the water is still in the air for a moment, and still hurts.
    void StopStream();

private:
    void HandleCreated() override;

    void ToggleWater(bool value);

    /// Ends with the trap.
    Task DryLater();
};

} // namespace Velkor
