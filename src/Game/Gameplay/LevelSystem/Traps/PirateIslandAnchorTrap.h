#pragma once

#include "Game/Gameplay/LevelSystem/Projectiles/AnchorProjectile.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

namespace Velkor {

class PathGizmos;

/// Throws an anchor on a schedule of its own rather than a clip: the first `startDelay` seconds after it is switched
/// on or synced, then one every interval.
class PirateIslandAnchorTrap : public TrapView {
public:
    float force = 250;
    Ref<SceneObject> ballSpawnPoint;
    /// For when the anchor is spent.
    Asset<AudioClip> audioClip;
    float startDelay = 0;
    /// The mass that the preview of the arc assumes; the anchor's own body decides in play.
    float gizmoBallMass = 1;
    FIELDS_WITH_BASE(TrapView, force, ballSpawnPoint, audioClip, startDelay, gizmoBallMass)

    void SetSpeed(int level) override {
        TrapView::SetSpeed(level);
        _interval = 6 - 4 * std::clamp(static_cast<float>(level) / 9, 0.0f, 1.0f);
        if (!std::exchange(_scheduleInitialized, true))
            Reanchor();
    }

    void SyncWithPrevious(const TrapView&) override {
        _delay = startDelay;
        Reanchor();
    }

    float GetTransformValue() const override { return _delay; }

    void Shoot() {
        AnchorProjectile& anchor = _anchorPool->Spawn(ballSpawnPoint->Position());
        anchor.Shoot(ballSpawnPoint->Position(), ballSpawnPoint->Forward() * force);
        anchor.OnHit = {*this, [this, &anchor] {
                            _anchorPool->Despawn(anchor);
                            PlayAudio(audioClip);
                        }};
    }

    /// For an author: the arc that an anchor would fly, down to the ground below the spawn point.
    void DrawGizmos(PathGizmos& gizmos) const;

private:
    void HandleEnabled() override {
        _delay = startDelay;
        _scheduleInitialized = false;
        Reanchor();
    }

    void Tick() override {
        if (Time::Now() - _lastShotTime >= _interval) {
            _lastShotTime = Time::Now();
            Shoot();
        }
    }

    void Reanchor() { _lastShotTime = Time::Now() - _interval + _delay; }

    Injected<AnchorProjectile::Pool> _anchorPool{this};
    double _lastShotTime = 0;
    float _interval = 10, _delay = 0;
    bool _scheduleInitialized = false;
};

} // namespace Velkor
