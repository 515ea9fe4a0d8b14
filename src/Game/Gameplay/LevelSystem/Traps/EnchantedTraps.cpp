/*
 * Moves the fairy between its points on a timer, and drives the two mushrooms from the events of
 * their clips. Clouds and bolts are borrowed from pools, and each is given a callback at its
 * launch that hands it back.
 */
#include "Game/Gameplay/LevelSystem/Traps/EnchantedTraps.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Render/Model.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapGlow.h"

namespace Velkor {

// The kinds of the enchanted wood.

REGISTER_COMPONENT(FairyTrap)
REGISTER_COMPONENT(MagicMushroomTrap)
REGISTER_COMPONENT(MushroomTrap)

void FairyTrap::SetSpeed(int level) {
    TrapView::SetSpeed(level);
    // At level 5 a flight takes 0.6 s and one starts every 2 s. A flight ends before the next
    // begins only up to level 13, where it is 0.36 s against 0.4 s.
    _moveDuration = 0.75f - 0.03f * level;
    _targetSwitchInterval = 3 - 0.2f * level;
}

void FairyTrap::HandleStarted() {
    hitCollider->SetEnabled(false);
}

void FairyTrap::Tick() {
    if (Time::Now() > _nextMoveTime)
        MoveToNextPoint();
}

void FairyTrap::MoveToNextPoint() {
    _nextMoveTime = Time::Now() + _targetSwitchInterval;
    // The turn is decided before the step, which keeps the index in the list: with three points
    // the targets run 1, 2, 1, 0, 1. A single point would step to -1.
    if (_currentTarget >= std::ssize(targetPoints) - 1)
        _currentDir = -1;
    else if (_currentTarget <= 0)
        _currentDir = 1;
    _currentTarget += _currentDir;

    const Vec3 target = targetPoints[_currentTarget]->Position();
    const Vec3 from = fairyTransform->Position();
    // The height of the target plays no part in the facing, as y is fixed at 1.
    const Quat facing = LookRotation({target.x - from.x, 1, target.z - from.z});
    hitCollider->SetEnabled(true);
    Tween::Position(fairyTransform, target, _moveDuration, Ease::InOutQuad).OnComplete(*this, [this] {
        hitCollider->SetEnabled(false);
    });
    Tween::Rotation(fairyTransform, facing, _moveDuration, Ease::OutBack);
}

void MushroomTrap::AlightMushroom() {
    TrapGlow::To(mushroomHeadRenderer, 5, 2);
}

void MushroomTrap::DeflateMushroom() {
    TrapGlow::To(mushroomHeadRenderer, 0, 0.75f);
}

void MushroomTrap::EmitPoison() {
    MushroomPoisonGas& cloud = _gasPool->Spawn(Object().Position());
    PlayAudio(audioClip);
    cloud.OnReturn = {*this, [this, &cloud] { _gasPool->Despawn(cloud); }};
}

void MushroomTrap::HandleCreated() {
    components.animator->On("AlightMushroom").Subscribe(*this, &MushroomTrap::AlightMushroom);
    components.animator->On("DeflateMushroom").Subscribe(*this, &MushroomTrap::DeflateMushroom);
    components.animator->On("EmitPoison").Subscribe(*this, &MushroomTrap::EmitPoison);
}

void MagicMushroomTrap::FireMagic() {
    // A flash still running is ended first, so that two sequences never write the tint at once.
    _activeSequence.Complete();
    const auto tint = [this](float value) { SetMeshTint(value); };
    _activeSequence = Sequence(*this)
                          .Then(Tween::Value(*this, 0.0f, 1.0f, 0.33f, tint, Ease::OutExpo))
                          .Then(Tween::Value(*this, 1.0f, 0.0f, 0.75f, tint, Ease::OutSine));

    MagicMushroomProjectile& bolt = _boltPool->Spawn();
    bolt.SetPosition(projectileSpawnRoot->Position());
    // Five times as much upward as forward, which makes a steep lob.
    bolt.Shoot(projectileSpawnRoot->Forward() * 75.0f + Axis::Up * 375.0f);
    bolt.OnHit = {*this, [this, &bolt] { _boltPool->Despawn(bolt); }};
    PlayAudio(audioClip);
}

void MagicMushroomTrap::SetMeshTint(float value) {
    if (meshRenderer.size() >= 2)
        meshRenderer[1]->SetFloat(WhiteTintIntensity, value);
}

void MagicMushroomTrap::HandleCreated() {
    components.animator->On("FireMagic").Subscribe(*this, &MagicMushroomTrap::FireMagic);
}

} // namespace Velkor
