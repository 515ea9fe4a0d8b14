#pragma once

#include "Engine/Core/Event.h"

// Kills are announced for the whole run, so that goals and missions can count them whatever the scene.

namespace Velkor {

struct EliteConfig;
struct EnemyPreset;

class EnemyDeathListener {
public:
    Event<const EnemyPreset&> OnEnemyKilled;

    void Notify(const EnemyPreset& preset) { OnEnemyKilled.Raise(preset); }
};

class EliteDeathListener {
public:
    Event<const EliteConfig&> OnEliteKilled;

    void Notify(const EliteConfig& config) { OnEliteKilled.Raise(config); }
};

} // namespace Velkor
