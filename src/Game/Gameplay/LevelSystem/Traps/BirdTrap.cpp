#include "Engine/Physics/RigidBody.h"
#include "Game/Gameplay/LevelSystem/Projectiles/EggProjectile.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

namespace Velkor {

/// Flies to and fro along the world's x axis, and drops eggs near x = 0, wherever the trap itself stands.
class BirdTrap : public TrapView {
public:
    Ref<RigidBody> rb;
    /// Half the span of the flight.
    float moveRange = 0;
    Ref<SceneObject> eggSpawnPoint;
    /// For when the last of an egg has faded.
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(TrapView, rb, moveRange, eggSpawnPoint, audioClip)

    void SetSpeed(int level) override {
        TrapView::SetSpeed(level);
        _speed = 0.3f + 0.05f * level;
        _eggInterval = std::max(0.1f, 1 - 0.15f * level);
    }

    void SyncWithPrevious(const TrapView& trap) override { _timeOffset = trap.GetTransformValue() + 0.2f; }
    float GetTransformValue() const override { return _timeOffset; }

private:
    void HandleStarted() override {
        _startPos = rb->Position();
        _nextEggDistance = Random::Range(0.01f, 0.2f);
    }

    void FixedTick() override {
        Fly();
        if (Time::Now() - _lastEggDropTime > _eggInterval && std::abs(rb->Position().x) < _nextEggDistance)
            DropEgg();
    }

    void Fly() {
        // A triangle wave between -1 and 1.
        const float phase = (Runtime::Get<Scenes>().TimeSinceLoad() + _timeOffset) * _speed;
        _currentPos = 1 - std::abs(glm::mod(phase, 4.0f) - 2);

        const Vec3 target{moveRange * _currentPos, _startPos.y, _startPos.z};
        const Vec3 position = rb->Position();
        rb->MovePosition(Lerp(position, target, 2 * Time::Delta()));
        rb->MoveRotation(Euler({0, position.x > target.x ? -90 : 90, 0}));
    }

    void DropEgg() {
        _lastEggDropTime = Time::Now();
        EggProjectile& egg = _eggPool->Spawn(eggSpawnPoint->Position());
        egg.OnReturn = {*this, [this, &egg] {
                            PlayAudio(audioClip);
                            _eggPool->Despawn(egg);
                        }};
        Tween::Scale(egg.Object(), 1.25f, 0.35f, Ease::OutBack).From(0.0f);
        _nextEggDistance = Random::Range(0.1f, 0.5f + 0.15f * SpeedLevel());
    }

    Injected<EggProjectile::Pool> _eggPool{this};
    Vec3 _startPos;
    /// From -1 to 1 along its span.
    float _currentPos = 0;
    float _speed = 0, _timeOffset = 0;
    /// How near to x = 0 it must be for the next egg.
    float _nextEggDistance = 0;
    float _eggInterval = 0;
    double _lastEggDropTime = 0;
};

REGISTER_COMPONENT(BirdTrap)

} // namespace Velkor
