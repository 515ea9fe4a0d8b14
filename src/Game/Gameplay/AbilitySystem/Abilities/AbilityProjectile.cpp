/*
 * Takes a falling projectile from its start to its removal. A timeout removes one that never
 * lands; the first ground contact cancels it, starts the subclass's landing task and then raises
 * the hit callback. One kind leaves a blast behind, the other plays a short animation.
 */
#include "Game/Gameplay/AbilitySystem/Abilities/AbilityProjectile.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Model.h"

namespace Velkor {
namespace {

/// One that has not landed by then has missed the field.
constexpr float LongestFlight = 5;

} // namespace

void AbilityProjectile::HandleStarted() {
    _removal = After(*this, LongestFlight, [this] { Object().Destroy(); });
}

void AbilityProjectile::HandleTriggerEnter(Collider& other) {
    // The tag is tested first, so that touching something else doesn't use up the flag.
    if (other.Tag() != "Ground" || std::exchange(_hasHitGround, true))
        return;
    // The landing tasks take time and destroy the object themselves; the timeout could otherwise
    // cut them short.
    _removal.Cancel();
    OnGroundHit(other.Object().Position());
    OnHit();
}

class AirStrikeProjectile final : public AbilityProjectile {
public:
    Ref<Model> meshRenderer;
    /// A trigger with its effect, which removes itself.
    Template explosiveVfx;
    FIELDS_WITH_BASE(AbilityProjectile, meshRenderer, explosiveVfx)

private:
    Task OnGroundHit(Vec3) override {
        const Vec3 position = Object().Position();
        // The blast is placed at height zero below the projectile and doesn't inherit its tilt.
        const Ref<Collider> blast =
            Instantiate<Collider>(explosiveVfx, {.position = Vec3(position.x, 0, position.z), .rotation = Quat()});
        meshRenderer->SetEnabled(false);
        rb->isKinematic = true;
        co_await Delay(0.5f);
        // Only the collider is switched off, half a second after landing; the effect may play on
        // after the projectile is gone.
        blast->SetEnabled(false);
        Object().Destroy();
    }
};

class ArrowObject final : public AbilityProjectile {
public:
    Ref<SceneObject> landingEffect;
    FIELDS_WITH_BASE(AbilityProjectile, landingEffect)

private:
    Task OnGroundHit(Vec3) override {
        rb->isKinematic = true;
        collider->SetEnabled(false);
        landingEffect->SetActive(true);
        co_await Tween::ShakeRotation(Object(), {5, 0, 5}, 0.25f, 45, Ease::OutBounce);
        co_await Tween::Scale(Object(), 0.0f, 0.1f, Ease::InOutSine).Delay(0.5f);
        Object().Destroy();
    }
};

REGISTER_COMPONENT(AirStrikeProjectile)
REGISTER_COMPONENT(ArrowObject)

} // namespace Velkor
