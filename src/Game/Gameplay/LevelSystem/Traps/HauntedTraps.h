#pragma once

#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

class Collider;
class Model;

/// The blast inside a pumpkin: an effect, and a volume that is live for a quarter of a second.
class PumpkinExplosion : public Component {
public:
    Ref<Collider> col;
    Template explosionEffect;
    FIELDS(col, explosionEffect)

    void Explode();

private:
    void FixedTick() override;

    double _explodeTime = 0;
};

/// Glows and shakes at its clip's event "StartPumpkinBlast", and bursts a moment later.
class PumpkinTrap : public AnimatedTrapView {
public:
    Ref<Model> pumpkinMeshRenderer;
    /// Ends by itself.
    Ref<SceneObject> explosionBuildUp;
    Ref<PumpkinExplosion> pumpkinExplosion;
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(AnimatedTrapView, pumpkinMeshRenderer, explosionBuildUp, pumpkinExplosion, audioClip)

    /// The blast comes 1.75 s later.
    void StartPumpkinBlast();
    void Explode();

private:
    void HandleCreated() override;
    /// Each blast has its own; they end with the trap.
    Task ExplodeLater();
};

} // namespace Velkor
