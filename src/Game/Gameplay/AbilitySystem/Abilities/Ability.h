#pragma once

#include "Engine/Engine.h"
#include "Game/Core/Audio/IAudioPlayer.h"
#include "Game/Core/CardSystem/AbilityConfig.h"

namespace Velkor {

class IAbilityStatsProvider;

class IAbility {
public:
    virtual ~IAbility() = default;

    /// Called once, when it stands at the cast point.
    virtual void Cast() = 0;
};

/// One cast of an ability, which removes itself when it is over. It deals no damage: enemies react to the tags of the
/// volumes in its template.
class Ability : public Component, public IAbility {
public:
    struct Factory {
        /// Null when there is no template, or no ability in it.
        Ability* Create(const Template& source, Vec3 position) const;
    };

    Asset<AbilityConfig> abilityConfig;
    /// How long its effects need to die down.
    float lingerSeconds = 2;
    FIELDS(abilityConfig, lingerSeconds)

    /// The card's range. Each kind reaches its own share of it.
    float Radius() const { return _radius; }
    float Duration() const { return _duration; }

protected:
    /// Removes it after `lingerSeconds`.
    Task LingerAndLeave();

    Injected<IAudioPlayer> _audioPlayer{this};

private:
    void HandleInjected() final;

    Injected<IAbilityStatsProvider> _statsProvider{this};
    float _radius = 0;
    float _duration = 0;
};

} // namespace Velkor
