#include "Engine/Physics/Physics.h"
#include "Game/Gameplay/LevelSystem/Projectiles/LightningProjectile.h"
#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

// The kinds of the factory floor.

class DrillTrap : public AnimatedTrapView {};

/// Hits with the blades of its clip, and flashes at the event "ShowImpactParticle".
class BladeMachineTrap : public AnimatedTrapView {
public:
    /// Ends by itself, so that the next flash can start it over.
    Ref<SceneObject> impactFx;
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(AnimatedTrapView, impactFx, audioClip)

    void ShowImpactParticle() {
        impactFx->SetActive(true);
        PlayAudio(audioClip);
    }

private:
    void HandleCreated() override {
        components.animator->On("ShowImpactParticle").Subscribe(*this, &BladeMachineTrap::ShowImpactParticle);
    }
};

/// Looks for an enemy within its reach every so often, and strikes the first that it finds with lightning.
class TeslaCoilTrap : public TrapView {
public:
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(TrapView, audioClip)

    static constexpr float Reach = 2;

    void SetSpeed(int level) override {
        TrapView::SetSpeed(level);
        _interval = std::max(2 - 0.2f * level, 0.25f);
    }

    /// The coil's own checks keep their time.
    void SyncWithPrevious(const TrapView& trap) override { _delay = trap.GetTransformValue() + 1; }
    float GetTransformValue() const override { return _delay; }

    void CheckEnemies() {
        if (Time::Now() - _lastCheckTime < _interval)
            return;
        _lastCheckTime = Time::Now();
        const std::span<Collider*> found =
            Physics::OverlapSphereAll(Object().Position(), Reach, LayerMask::Of("Enemy"), _found);
        if (!found.empty())
            ShootLightning(found.front()->Object().Position());
    }

    void ShootLightning(Vec3 end) {
        LightningProjectile& bolt = _lightningPool->Spawn(Object().Position());
        bolt.Show(Object().Position() + 1.25f * Axis::Up, end);
        PlayAudio(audioClip);
        bolt.OnReturn = {*this, [this, &bolt] { _lightningPool->Despawn(bolt); }};
    }

private:
    void Tick() override { CheckEnemies(); }

    Injected<LightningProjectile::Pool> _lightningPool{this};
    std::vector<Collider*> _found;
    double _lastCheckTime = 0;
    float _interval = 4, _delay = 0;
};

REGISTER_COMPONENT(BladeMachineTrap)
REGISTER_COMPONENT(DrillTrap)
REGISTER_COMPONENT(TeslaCoilTrap)

} // namespace Velkor
