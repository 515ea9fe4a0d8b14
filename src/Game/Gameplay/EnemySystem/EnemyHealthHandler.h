#pragma once

#include "Engine/Core/Event.h"

namespace Velkor {

class EnemyHealthHandler {
public:
    /// With the whole damage, also for the killing blow.
    Event<float> OnDamaged;
    /// Once a life.
    Event<> OnDeath;

    float Health() const { return _health; }
    float InitialHealth() const { return _initialHealth; }

    /// Begins a life.
    void SetInitialHealth(float health) {
        _health = _initialHealth = health;
        _isDead = false;
    }

    void TakeDamage(float damage) {
        if (_isDead)
            return;
        _health -= damage;
        OnDamaged.Raise(damage);
        if (_health <= 0 && !std::exchange(_isDead, true))
            OnDeath.Raise();
    }

private:
    float _health = 0, _initialHealth = 0;
    bool _isDead = false;
};

} // namespace Velkor
