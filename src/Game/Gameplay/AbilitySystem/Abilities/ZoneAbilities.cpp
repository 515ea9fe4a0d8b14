// Abilities that stand on the field for their duration.

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Physics.h"
#include "Game/Gameplay/AbilitySystem/Abilities/Ability.h"

namespace Velkor {
namespace {

/// Swings about the origin, changing angle and length together.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    // The axis that the turn goes round, at right angles to both vectors. It shrinks to zero as
    // they come into line or as either one vanishes.
    const Vec3 axis = glm::cross(from, to);
    // With no usable axis, normalizing would divide by almost nothing, so vectors in line, opposed
    // or very short take the straight path.
    if (glm::dot(axis, axis) < 1e-8f)
        return Lerp(from, to, t);
    // The turn covers the share t of the angle, while the length is blended apart from it. From
    // (2, 0, 0) to (0, 0, 4) at t = 0.5, the result is turned 45 degrees and is 3 long.
    const Quat turn = AngleAxis(AngleBetween(from, to) * Clamp01(t), Normalized(axis));
    return turn * Normalized(from) * Lerp(glm::length(from), glm::length(to), t);
}

} // namespace

/// A pool that bites once a second.
class AcidBathAbility final : public Ability {
public:
    Asset<AudioClip> poisonAudio;
    Ref<SphereCollider> sphereCollider;
    std::vector<Ref<ParticleSystem>> poisonParticles;
    /// Hears "Drain" when the time is up.
    Ref<Animator> animator;
    FIELDS_WITH_BASE(Ability, poisonAudio, sphereCollider, poisonParticles, animator)

    void Cast() override {
        Object().SetLocalScale(Radius() / 4.5f);
        Object().SetEulerAngles({90, 0, 0});
        _audioPlayer->PlayAudio(poisonAudio);
        for (const Ref<ParticleSystem>& particles : poisonParticles) {
            // Each system is stopped while its duration changes, then started afresh, so that it
            // runs for as long as the pool does.
            particles->Stop();
            particles->SetDuration(Duration());
            particles->Play();
        }
        // Neither task is awaited, so the bites and the countdown run side by side. They meet in
        // _isDamageActive and the collider.
        Pulse();
        EndAbility();
    }

private:
    Task Pulse() {
        // The collider is on for 0.25 s and off for 0.75 s. The flag is looked at only between
        // rounds, so a round already begun runs to its end.
        for (_isDamageActive = true; _isDamageActive;) {
            sphereCollider->SetEnabled(true);
            co_await Delay(0.25f);
            sphereCollider->SetEnabled(false);
            co_await Delay(0.75f);
        }
    }

    Task EndAbility() {
        co_await Delay(Duration());
        _isDamageActive = false;
        // Closes a bite that is still open. With a duration of 4.1, the one begun at about 4.0
        // would otherwise last until about 4.25.
        sphereCollider->SetEnabled(false);
        for (const Ref<ParticleSystem>& particles : poisonParticles)
            particles->SetEmissionEnabled(false);
        animator->SetTrigger("Drain");
        LingerAndLeave();
    }

    bool _isDamageActive = false;
};

/// Drags in every enemy within its range, over the walls of the lane.
class BlackHoleAbility final : public Ability {
public:
    Asset<AudioClip> abilityAudioClip;
    /// Left behind, scaled to the range. It deals with those on their way in, who would be stranded off the lane.
    Template collapseEffect;
    FIELDS_WITH_BASE(Ability, abilityAudioClip, collapseEffect)

    void Cast() override {
        _audioPlayer->PlayAudio(abilityAudioClip);
        Object().SetLocalScale(0);
        Tween::Scale(Object(), Radius() / 5, OpenSeconds, Ease::OutBack);
        // Pulling waits until the hole has opened. EndAbility does not stop it, so it goes on
        // through the closing half second until the object is destroyed.
        After(*this, OpenSeconds, [this] { EveryFrame(*this, [this] { Pull(); }); });
        EndAbility();
    }

private:
    static constexpr float OpenSeconds = 0.3f;
    // Times the frame time, this is the share of the remaining way covered in a frame. At 60
    // frames a second it is 5 / 60, about 8%, so enemies slow down as they near the centre.
    static constexpr float PullRate = 5;
    static constexpr float SqueezedRadius = 0.075f;

    void Pull() {
        const Vec3 center = Object().Position();
        for (Collider* caught : Physics::OverlapSphere(center, Radius(), _enemyLayer, _caught)) {
            // Thin capsules let the enemies crowd together at the centre. Nothing here restores
            // the old radius.
            if (auto* capsule = dynamic_cast<CapsuleCollider*>(caught))
                capsule->SetRadius(SqueezedRadius);
            if (RigidBody* body = caught->Body()) {
                body->continuousDetection = false;
                // The swing is about the world origin, so the path can bend. Only its x and z are
                // used, and the body keeps its own height.
                const Vec3 pulled = Slerp(body->Position(), center, Time::Delta() * PullRate);
                body->MovePosition({pulled.x, body->Position().y, pulled.z});
            }
        }
    }

    Task EndAbility() {
        co_await Delay(Duration());
        co_await Tween::Scale(Object(), 0.0f, 0.5f, Ease::InBack);
        // The effect takes its place and size from this object, so it must be made before Destroy.
        // It gets the whole radius, not the fifth used for the hole.
        Instantiate(collapseEffect, {.position = Object().Position()}).SetLocalScale(Radius());
        Object().Destroy();
    }

    const LayerMask _enemyLayer = LayerMask::Of("Enemy");
    // Refilled by each Pull, so that no frame has to allocate a list. It has room for 256
    // colliders.
    std::array<Collider*, 256> _caught{};
};

/// Slows whoever is inside its volume.
class WhirlwindAbility final : public Ability {
public:
    Asset<AudioClip> abilityAudioClip;
    FIELDS_WITH_BASE(Ability, abilityAudioClip)

    void Cast() override {
        _audioPlayer->PlayAudio(abilityAudioClip);
        const float size = Radius() / 5;
        Object().SetLocalScale(0);
        // Grows to full size, then breathes without end. A radius of 5 swings between 1 and 0.965.
        // Both stages are kept in _tween, so that EndAbility can stop whichever is running.
        _tween = Tween::Scale(Object(), size, 0.33f, Ease::InOutSine).OnComplete(*this, [this, size] {
            _tween =
                Tween::Scale(Object(), size - 0.035f, 0.33f, Ease::InOutSine).Cycles(Tween::Endless, CycleMode::Yoyo);
        });
        EndAbility();
    }

private:
    Task EndAbility() {
        co_await Delay(Duration());
        // The endless tween has to stop first, or it and the closing one would both set the scale.
        _tween.Stop();
        co_await Tween::Scale(Object(), 0.0f, 0.4f, Ease::InBack);
        LingerAndLeave();
    }

    Tween _tween;
};

REGISTER_COMPONENT(AcidBathAbility)
REGISTER_COMPONENT(BlackHoleAbility)
REGISTER_COMPONENT(WhirlwindAbility)

} // namespace Velkor
