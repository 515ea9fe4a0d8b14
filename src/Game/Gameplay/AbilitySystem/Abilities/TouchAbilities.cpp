// Abilities that change the enemies under them, once.

#include "Engine/Physics/Physics.h"
#include "Game/Core/EnemySystem/EnemyConfig.h"
#include "Game/Gameplay/AbilitySystem/Abilities/Ability.h"
#include "Game/Gameplay/EntitySystem/Entities.h"

namespace Velkor {

// Finds the enemies around the ability and hands each match to a callback, so a subclass supplies
// only its target type and what is done to it.
class TouchAbility : public Ability {
public:
    /// Appears on each one that is touched.
    Template touchEffect;
    FIELDS_WITH_BASE(Ability, touchEffect)

protected:
    // Target is the component looked up on each collider. One without it gets neither the touch
    // nor the effect. The search reaches a third of Radius(), so a radius of 6 finds enemies
    // within 2.
    template <class Target, class Touch>
    void TouchEnemies(Touch touch) {
        for (Collider* found :
             Physics::OverlapSphere(Object().Position(), Radius() / 3, LayerMask::Of("Enemy"), _found))
            if (auto* target = found->GetComponent<Target>()) {
                // The touch comes first, so the effect is placed where the enemy's collider stands
                // after the change.
                touch(*target);
                Instantiate(touchEffect, {.position = found->Object().Position()});
            }
    }

private:
    // Scratch room for one search, with space for 32 colliders. Its contents mean nothing between
    // casts.
    std::array<Collider*, 32> _found{};
};

class EnemyClonerAbility final : public TouchAbility {
public:
    Asset<AudioClip> abilityAudioClip;
    FIELDS_WITH_BASE(TouchAbility, abilityAudioClip)

    void Cast() override {
        _audioPlayer->PlayAudio(abilityAudioClip);
        Object().SetLocalScale(Radius() / 3);
        TouchEnemies<IDuplicatable>([](IDuplicatable& enemy) { enemy.Duplicate(); });
        LingerAndLeave();
    }
};

class GoldenTouchAbility final : public TouchAbility {
public:
    Asset<EnemyPreset> goldenEnemyPreset;
    Asset<AudioClip> goldenTouchAudio;
    FIELDS_WITH_BASE(TouchAbility, goldenEnemyPreset, goldenTouchAudio)

    void Cast() override {
        _audioPlayer->PlayAudio(goldenTouchAudio);
        // This sizes the object only. The reach is set in TouchEnemies, so a radius of 15 gives a
        // scale of 3 and a search radius of 5.
        Object().SetLocalScale(Radius() / 5);
        TouchEnemies<IGoldenTouchTarget>([this](IGoldenTouchTarget& enemy) { enemy.TurnGold(*goldenEnemyPreset); });
        LingerAndLeave();
    }
};

REGISTER_COMPONENT(EnemyClonerAbility)
REGISTER_COMPONENT(GoldenTouchAbility)

} // namespace Velkor
