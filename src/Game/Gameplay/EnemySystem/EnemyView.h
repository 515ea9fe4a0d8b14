#pragma once

#include "Engine/Scene/References.h"

namespace Velkor {

class Animator;
class CapsuleCollider;
class Model;
class ParticleSystem;
class RigidBody;
struct EnemyPreset;

/// The parts of an enemy or elite that its handlers act on.
class EnemyView : public Component {
public:
    OptionalRef<Animator> animator;
    Ref<RigidBody> rigidBody;
    Ref<Model> characterRenderer;
    Ref<ParticleSystem> damageParticle;
    Ref<CapsuleCollider> hitCollider;
    FIELDS(animator, rigidBody, characterRenderer, damageParticle, hitCollider)

    /// The preset last applied; null on an elite.
    const EnemyPreset* enemyConfig = nullptr;

    /// Throws a few sparks.
    void EmitDamageParticles();
};

} // namespace Velkor
