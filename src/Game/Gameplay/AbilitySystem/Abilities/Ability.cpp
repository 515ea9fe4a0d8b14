/*
 * Creates abilities from templates, looks up their range and duration on injection, and removes
 * them after a linger.
 */
#include "Game/Gameplay/AbilitySystem/Abilities/Ability.h"

#include "Game/Meta/CardSystem/AbilityStatsProvider.h"

namespace Velkor {

Ability* Ability::Factory::Create(const Template& source, Vec3 position) const {
    if (!source)
        return nullptr;
    SceneObject& object = Instantiate(source, {.position = position});
    auto* ability = object.GetComponent<Ability>();
    // The object has already been instantiated, so one without an ability must be destroyed or it
    // would be left behind.
    if (!ability)
        object.Destroy();
    return ability;
}

void Ability::HandleInjected() {
    _radius = _statsProvider->GetRange(abilityConfig->id, 0);
    _duration = _statsProvider->GetDuration(abilityConfig->id, 0);
}

Task Ability::LingerAndLeave() {
    co_await Delay(lingerSeconds);
    Object().Destroy();
}

} // namespace Velkor
