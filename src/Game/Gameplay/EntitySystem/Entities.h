#pragma once

// What traps, abilities and the gate may do to whatever they touch. Ask the collider's own object for these.

namespace Velkor {

struct EnemyPreset;

class ILiveEntity {
public:
    virtual ~ILiveEntity() = default;

    virtual void TakeDamage(float value) = 0;
};

/// Marks enemies and elites for area damage.
class IEnemyEntity : public ILiveEntity {};

class IDuplicatable {
public:
    virtual ~IDuplicatable() = default;

    /// Does nothing for a copy.
    virtual void Duplicate() = 0;
};

class IGoldenTouchTarget {
public:
    virtual ~IGoldenTouchTarget() = default;

    /// The preset must outlive the level, as an asset does.
    virtual void TurnGold(const EnemyPreset& preset) = 0;
};

} // namespace Velkor
