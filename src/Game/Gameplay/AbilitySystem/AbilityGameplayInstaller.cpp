/*
 * Registers the ability services of a level with the container, which then fills their Inject()
 * members. The cast button's view comes from the scene through a field, and the equipped card from
 * the template loader.
 */
#include "Game/Core/CardSystem/AbilityConfig.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/AbilitySystem/AbilityCastController.h"
#include "Game/Gameplay/AbilitySystem/AbilityCastInputHandler.h"
#include "Game/Gameplay/AbilitySystem/AbilityController.h"
#include "Game/Gameplay/AbilitySystem/UI/AbilityCastButton.h"
#include "Game/Meta/CardSystem/CardTemplateLoaders.h"

namespace Velkor {

class AbilityGameplayInstaller final : public Installer {
public:
    Ref<AbilityCastButtonView> abilityCastButtonView;
    FIELDS(abilityCastButtonView)

private:
    void InstallBindings(Container& container) override {
        container.Bind<Ability::Factory>();
        container.Bind<AbilityCastInputHandler>().As<IAbilityInput>();
        // One caster serves both interfaces, so the button and the saved session work on the same
        // cooldown.
        container.Bind<AbilityCastController>().As<IAbilityCaster, ISavedSession>();
        container.Bind<AbilityController>();
        container.DeclareSignals<AbilityCastStartedSignal, AbilityCastCancelledSignal>();
        container.Bind<AbilityCastButtonPresenter>().With(abilityCastButtonView);
        // With nothing equipped no config is bound, and the button's presenter, finding null,
        // hides its view.
        if (const AbilityConfig* equipped = _templateLoader->GetEquippedConfig())
            container.BindValue(*equipped);
    }

    Injected<AbilityTemplateLoader> _templateLoader{this};
};

REGISTER_COMPONENT(AbilityGameplayInstaller)

} // namespace Velkor
