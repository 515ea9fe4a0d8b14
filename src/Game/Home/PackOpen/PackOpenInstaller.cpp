/*
 * Fills the pack scene's container. Each block of settings on the component goes to its own
 * service, and the rarity in `PackOpenSettings` picks the one card pack that the scene opens.
 * Services that use the pack ask for `ICardPack`, and so need not know its kind.
 */
#include "Game/Home/PackOpen/Pack3DPresenter.h"
#include "Game/Home/PackOpen/PackOpenAssetProvider.h"
#include "Game/Home/PackOpen/PackOpenAudioHandler.h"
#include "Game/Home/PackOpen/PackOpenBackground.h"
#include "Game/Home/PackOpen/PackOpenCompletePresenter.h"
#include "Game/Home/PackOpen/PackOpenInputHandler.h"
#include "Game/Home/PackOpen/PackOpenPrompts.h"
#include "Game/Home/PackOpen/UnpackedCardsPresenter.h"
#include "Game/Meta/PackSystem/CardPack.h"
#include "Game/Toolkit/Buttons/HomeButton.h"

namespace Velkor::PackOpen {

/// The scene must be given a `PackOpenSettings`, and may be given a `TabSceneSettings` to hand on to the home scene.
class PackOpenInstaller final : public Installer {
public:
    // Each block reaches its service through `With`, so a new one needs its binding below as well
    // as its entry in `FIELDS`.
    PackOpenAssetProvider::Settings assets;
    PackOpenController::Settings opening;
    Pack3DPresenter::Settings pack;
    PackOpenInfoPresenter::Settings info;
    PackOpenBackgroundPresenter::Settings background;
    PackOpenInputHandler::Settings input;
    UnpackedCardsPresenter::Settings cards;
    PackAmountPresenter::Settings amount;
    PackOpenCompletePresenter::Settings complete;
    FIELDS(assets, opening, pack, info, background, input, cards, amount, complete)

private:
    void InstallBindings(Container& container) override {
        InstallPack(container);
        container.Bind<PackOpenAssetProvider>().With(assets);
        container.Bind<PackOpenController>().With(opening);
        container.Bind<Pack3DPresenter>().With(pack);
        container.Bind<PackOpenInfoPresenter>().With(info);
        container.Bind<PackOpenBackgroundPresenter>().With(background);
        container.Bind<PackOpenInputHandler>().With(input);
        container.Bind<UnpackedCardsPresenter>().With(cards);
        container.Bind<PackAmountPresenter>().With(amount);
        container.Bind<PackOpenCompletePresenter>().With(complete);
        container.Bind<PackOpenAudioHandler>();
    }

    // Reads the rarity out of the container itself, so `PackOpenSettings` must be bound before
    // this installer runs.
    static void InstallPack(Container& container) {
        const CardRarity rarity = container.Resolve<PackOpenSettings>().PackRarity;
        // Every rarity other than epic and legendary falls through to the common pack, so a new
        // kind of pack needs its own branch here.
        if (rarity == CardRarity::Epic)
            container.Bind<EpicCardPack>().As<ICardPack>();
        else if (rarity == CardRarity::Legendary)
            container.Bind<LegendaryCardPack>().As<ICardPack>();
        else
            container.Bind<CommonCardPack>().As<ICardPack>();
    }
};

REGISTER_COMPONENT(PackOpenInstaller)

} // namespace Velkor::PackOpen
