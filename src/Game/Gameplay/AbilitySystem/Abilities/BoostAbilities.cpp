// Abilities that speed up the whole field. Wherever they are cast, they show from its middle.

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Gameplay/AbilitySystem/Abilities/Ability.h"
#include "Game/Gameplay/EnemySystem/EnemyGlobalSpeedController.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"
#include "Game/Gameplay/LevelSystem/LevelStats.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

namespace Velkor {

// Raises the global enemy speed for the duration and takes the same amount off afterwards, while
// dust is emitted at the enemies' positions.
class SwiftEnemiesAbility final : public Ability {
public:
    Asset<AudioClip> abilityAudioClip;
    /// Blows for the duration.
    Ref<ParticleSystem> wind;
    /// Is kicked up by the enemies in turn, this many times a second in all.
    Ref<ParticleSystem> dust;
    float dustPerSecond = 120;
    FIELDS_WITH_BASE(Ability, abilityAudioClip, wind, dust, dustPerSecond)

    void Cast() override {
        _audioPlayer->PlayAudio(abilityAudioClip);
        Object().SetPosition(Vec3(0));
        Rush();
    }

private:
    static constexpr float SpeedBonus = 3;

    Task Rush() {
        // Added rather than assigned, so overlapping casts stack and each takes back only its own
        // share.
        _globalSpeed->GlobalSpeed += SpeedBonus;
        // Kept in a variable because it has to be cancelled by hand once the duration is over.
        Task kickingDust = EveryFrame(*this, [this] { KickDust(); });
        co_await Delay(Duration());
        _globalSpeed->GlobalSpeed -= SpeedBonus;
        kickingDust.Cancel();
        wind->Stop();
        LingerAndLeave();
    }

    void KickDust() {
        const std::vector<EnemyView*>& enemies = _enemyRegistry->Enemies();
        // The debt carries fractions from frame to frame: at 120 a second, a 5 ms frame adds 0.6,
        // and the second such frame emits one particle and keeps 0.2. It is also paid off while
        // there are no enemies, so no burst follows when they appear.
        for (_dustOwed += dustPerSecond * Time::Delta(); _dustOwed >= 1; --_dustOwed)
            if (!enemies.empty())
                dust->Emit(1, enemies[_nextKicker++ % enemies.size()]->Object().Position());
    }

    Injected<EnemyGlobalSpeedController> _globalSpeed{this};
    Injected<EnemyRegistry> _enemyRegistry{this};
    float _dustOwed = 0;
    // Only counts up; the modulo brings it into the list, whose size may differ from one frame to
    // the next.
    size_t _nextKicker = 0;
};

/// Runs the traps faster than upgrades ever can.
class TrapOverloadAbility final : public Ability {
public:
    /// Each trap wears one for the duration.
    Template speedVfxTemplate;
    Asset<AudioClip> abilityAudioClip;
    FIELDS_WITH_BASE(Ability, speedVfxTemplate, abilityAudioClip)

    void Cast() override {
        _audioPlayer->PlayAudio(abilityAudioClip);
        Object().SetPosition(Vec3(0));
        Overload();
    }

private:
    static constexpr int LevelsOverMax = 2;

    Task Overload() {
        // Taken before the level is set and released after the duration, so the lock spans the
        // whole boost.
        _speedLock->LockSpeed(true);
        // With a maximum of 10 the level is set to 12.
        _speedStat->SpeedLevel().Set(_levelView->MaxTrapSpeed() + LevelsOverMax);
        // Remembers the effects made now, since these have to be destroyed at the end; a trap that
        // appears later gets none.
        std::vector<Ref<SceneObject>> effects;
        for (const Ref<TrapView>& trap : _levelView->TrapViews())
            effects.emplace_back(Instantiate(speedVfxTemplate, {.parent = trap->Object()}));

        co_await Delay(Duration());
        for (const Ref<SceneObject>& effect : effects)
            effect->Destroy();
        _speedLock->LockSpeed(false);
        LingerAndLeave();
    }

    Injected<LevelView> _levelView{this};
    Injected<ILockableSpeedStat> _speedLock{this};
    Injected<ISpeedStat> _speedStat{this};
};

REGISTER_COMPONENT(SwiftEnemiesAbility)
REGISTER_COMPONENT(TrapOverloadAbility)

} // namespace Velkor
