/*
 * Registers the card system's services, with ability access and the ability template loader in an
 * installer of their own. Registries and decks are bound under their family's base type because
 * that is how they are asked for: CardDeck<TrapConfig>, for instance, injects
 * CardConfigRegistry<TrapConfig> and so receives the registry that applies the remote entries.
 */
#include "Game/Meta/CardSystem/CardSystemInstaller.h"

#include "Game/Meta/CardSystem/AbilityStatsProvider.h"
#include "Game/Meta/CardSystem/CardDeck.h"
#include "Game/Meta/CardSystem/CardRegistries.h"
#include "Game/Meta/CardSystem/CardTemplateLoaders.h"
#include "Game/Meta/CardSystem/CardUpgradeHandler.h"
#include "Game/Meta/CardSystem/FeatureAccess.h"
#include "Game/Meta/CardSystem/StarterCards.h"
#include "Game/Meta/PackSystem/CardIdProvider.h"

namespace Velkor {

void CardSystemInstaller::Install(Container& container) {
    // Bound under their own types: the three share a base class but read different price tables,
    // so a user has to name the family.
    container.Bind<TrapCardUpgradeHandler>();
    container.Bind<TubeUpgradeHandler>();
    container.Bind<AbilityUpgradeHandler>();

    container.Bind<TubeCardConfigRegistry>().As<CardConfigRegistry<TubeConfig>>();
    container.Bind<AbilityCardConfigRegistry>().As<CardConfigRegistry<AbilityConfig>>();
    container.Bind<TrapCardConfigRegistry>().As<CardConfigRegistry<TrapConfig>>();
    container.Bind<AllCardConfigRegistry>();

    container.Bind<TrapDeck>().As<CardDeck<TrapConfig>>();
    container.Bind<TubeDeck>().As<CardDeck<TubeConfig>>();
    container.Bind<AbilityDeck>().As<CardDeck<AbilityConfig>>();

    container.Bind<TubeFeatureAccess>();
    container.Bind<TubeTemplateLoader>();
    container.Bind<TubeDeckFixer>();
    container.Bind<InitialTrapCardUnlocker>();
    container.Bind<CardIdProvider>();
    // Bound by its interface, which is what StrongholdAbilityEffectsInstaller decorates.
    container.Bind<AbilityStatsProvider>().As<IAbilityStatsProvider>();
}

void AbilitySystemInstaller::Install(Container& container) {
    container.Bind<AbilityFeatureAccessHandler>();
    container.Bind<AbilityTemplateLoader>();
}

} // namespace Velkor
