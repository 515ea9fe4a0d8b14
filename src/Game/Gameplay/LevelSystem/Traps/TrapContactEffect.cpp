#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/EntitySystem/Entities.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

namespace Velkor {

/// On the hit volume of a trap that never stops to strike: a burst and a sound when it meets an enemy.
class TrapContactEffect : public Component {
public:
    Ref<ParticleSystem> burst;
    Asset<AudioClip> audioClip;
    /// Seconds of rest after each, so that a crowd does not make a din.
    float interval = 0.6f;
    FIELDS(burst, audioClip, interval)

private:
    void HandleTriggerEnter(Collider& other) override {
        if (Time::Now() < _nextTime || !other.GetComponent<IEnemyEntity>())
            return;
        _nextTime = Time::Now() + interval;
        burst->Play();
        if (TrapView* trap = Object().GetComponentInParents<TrapView>())
            trap->PlayAudio(audioClip);
    }

    double _nextTime = 0;
};

REGISTER_COMPONENT(TrapContactEffect)

} // namespace Velkor
