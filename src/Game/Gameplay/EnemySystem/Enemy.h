#pragma once

#include "Game/Gameplay/EnemySystem/EnemyBase.h"

namespace Velkor {

class EnemyDuplicator;

/// The regular enemy, which can be copied once and turned golden.
class Enemy final : public EnemyBase, public IDuplicatable, public IGoldenTouchTarget {
public:
    class Factory {
    public:
        Enemy& Create(const EnemySpawnConfig& config) { return static_cast<Enemy&>(_pool.Spawn(config)); }

    private:
        EnemyPool& _pool = Inject();
    };

    /// Whether it is a copy, or has been copied, in this life.
    bool IsDuped() const { return _isDuped.IsSet(); }
    /// Marks and shows it as a copy.
    void BecomeDupe();

    void Duplicate() override;
    void TurnGold(const EnemyPreset& preset) override { ApplyPreset(preset); }

private:
    Injected<EnemyDuplicator> _enemyDuplicator{this};
    LifeMark _isDuped;
};

class EnemyDuplicator {
public:
    /// How far to the right of its source a copy appears.
    static constexpr float SideStep = 0.1f;

    /// The copy has the preset's full health.
    void DuplicateEnemy(const Transform& source, const EnemyPreset& preset);

private:
    Enemy::Factory& _enemyFactory = Inject();
};

} // namespace Velkor
