#pragma once

namespace Velkor {

/// Casts the level's ability. It is for the caller to wait for the cooldown.
class IAbilityCaster {
public:
    virtual ~IAbilityCaster() = default;

    /// Whether the player is aiming.
    virtual bool IsCasting() const = 0;
    /// Seconds for which the last cast stays active.
    virtual float RemainingTime() const = 0;
    /// Stands still while the ability is active, and falls below 0 while it is ready.
    virtual float CooldownLeft() const = 0;

    /// Casts an instant ability, and begins to aim any other.
    virtual void StartCastingAbility() = 0;
    /// Ends the aim by casting where the last cast was, if there was one.
    virtual void CastImmediateIfPossible() = 0;
};

} // namespace Velkor
