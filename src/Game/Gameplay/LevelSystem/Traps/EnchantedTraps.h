#pragma once

#include "Game/Gameplay/LevelSystem/Projectiles/MagicMushroomProjectile.h"
#include "Game/Gameplay/LevelSystem/Projectiles/MushroomPoisonGas.h"
#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

class Collider;
class Model;

/// Darts from one of its points to the next and back along them, and strikes only while it flies.
class FairyTrap : public TrapView {
public:
    Ref<SceneObject> fairyTransform;
    /// Two or more.
    std::vector<Ref<SceneObject>> targetPoints;
    Ref<Collider> hitCollider;
    FIELDS_WITH_BASE(TrapView, fairyTransform, targetPoints, hitCollider)

    void SetSpeed(int level) override;
    /// It moves when the fairy before it moves.
    void SyncWithPrevious(const TrapView& trap) override { _nextMoveTime = trap.GetTransformValue(); }
    float GetTransformValue() const override { return static_cast<float>(_nextMoveTime); }

    int CurrentTarget() const { return _currentTarget; }

private:
    void HandleStarted() override;
    void Tick() override;
    void MoveToNextPoint();

    int _currentDir = 1, _currentTarget = 0;
    double _nextMoveTime = 0;
    float _moveDuration = 0.75f, _targetSwitchInterval = 3;
};

/// Glows up at its clip's event "AlightMushroom", puffs a cloud of spores at "EmitPoison" and dims at
/// "DeflateMushroom".
class MushroomTrap : public AnimatedTrapView {
public:
    Ref<Model> mushroomHeadRenderer;
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(AnimatedTrapView, mushroomHeadRenderer, audioClip)

    void AlightMushroom();
    void DeflateMushroom();
    void EmitPoison();

private:
    void HandleCreated() override;

    Injected<MushroomPoisonGas::Pool> _gasPool{this};
};

/// Flashes and lobs a bolt of magic onto the lane at its clip's event "FireMagic".
class MagicMushroomTrap : public AnimatedTrapView {
public:
    Asset<AudioClip> audioClip;
    /// Its parts; the flash lights the second, so a mushroom of one part fires without it.
    std::vector<Ref<Model>> meshRenderer;
    Ref<SceneObject> projectileSpawnRoot;
    FIELDS_WITH_BASE(AnimatedTrapView, audioClip, meshRenderer, projectileSpawnRoot)

    /// What the flash sets on the second part.
    static constexpr std::string_view WhiteTintIntensity = "_WhiteTintIntensity";

    void FireMagic();
    void SetMeshTint(float value);

private:
    void HandleCreated() override;

    Injected<MagicMushroomProjectile::Pool> _boltPool{this};
    Tween _activeSequence;
};

} // namespace Velkor
