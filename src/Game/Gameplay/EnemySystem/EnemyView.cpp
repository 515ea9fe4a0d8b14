/*
 * Emits a random number of damage particles, drawn between 3 and 6, so that repeated bursts vary.
 */
#include "Game/Gameplay/EnemySystem/EnemyView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Model.h"

namespace Velkor {

void EnemyView::EmitDamageParticles() {
    damageParticle->Emit(Random::Range(3, 6));
}

REGISTER_COMPONENT(EnemyView)

} // namespace Velkor
