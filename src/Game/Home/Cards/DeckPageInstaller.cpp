/*
 * Wires up the deck page: the three card lists, their upgrade presenters, the packs and the badge
 * on the tab. The installer holds the scene's views as fields and hands each presenter its own
 * through `With`. The badge presenter needs no calls from the others, as it listens to signals and
 * to the gold.
 */
#include "Game/Core/Signals/CardSignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Home/Cards/CardsPresenter.h"
#include "Game/Home/Cards/PackPresenter.h"
#include "Game/Meta/PackSystem/CardPack.h"

namespace Velkor {

/// The badge on the deck's tab.
class CardUpgradeAvailablePresenter : public Service {
public:
    struct Settings {
        Ref<SceneObject> warningIcon;
        FIELDS(warningIcon)
    };

private:
    void Initialize() override {
        // Captures only `this`, so each subscription can hold its own copy. The answer is asked
        // for anew on each event and nothing is cached.
        const auto update = [this] { _settings.warningIcon->SetActive(_upgradeHandler.IsAnyUpgradeAvailable()); };
        _signalBus.Subscribe<ProductPurchasedSignal>(*this, update);
        _signalBus.Subscribe<DailyOfferBoughtSignal>(*this, update);
        _signalBus.Subscribe<CardUpgradeSignal>(*this, update);
        _playerDataProcessor.Gold().Subscribe(*this, update);
    }

    const Settings& _settings = Inject();
    TubeUpgradeHandler& _upgradeHandler = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    SignalBus& _signalBus = Inject();
};

class DeckPageInstaller : public Installer {
public:
    // One set for all three families, which therefore share a single details drawer.
    CardPresenterSettings cardSettings;
    Ref<CardsContainerView> tubeContainer, abilityContainer, trapContainer;
    TubeCardsPresenter::Settings tubeSettings;
    // Likewise shared by the three upgrade presenters.
    Ref<CardUpgradeView> cardUpgradeView;
    Ref<PackView> commonPackView, epicPackView, legendaryPackView;
    FreePackPresenter::Settings freePackSettings;
    CardUpgradeAvailablePresenter::Settings badgeSettings;
    FIELDS(cardSettings, tubeContainer, abilityContainer, trapContainer, tubeSettings, cardUpgradeView, commonPackView,
           epicPackView, legendaryPackView, freePackSettings, badgeSettings)

    void InstallBindings(Container& container) override {
        container.Bind<CardView::Factory>();
        // The containers are all of one type, so each is given to its own presenter here. Swapping
        // two would compile and put a family's cards in the wrong section.
        container.Bind<TubeCardsPresenter>().With(cardSettings, tubeContainer, tubeSettings);
        container.Bind<AbilityCardsPresenter>().With(cardSettings, abilityContainer);
        container.Bind<TrapCardsPresenter>().With(cardSettings, trapContainer);

        // Bound under the base type because `CardsPresenter` asks for
        // `CardUpgradePresenter<TCard>` and does not know the derived class.
        container.Bind<AbilityUpgradePresenter>().As<CardUpgradePresenter<AbilityConfig>>().With(cardUpgradeView);
        container.Bind<TubeUpgradePresenter>().As<CardUpgradePresenter<TubeConfig>>().With(cardUpgradeView);
        container.Bind<TrapUpgradePresenter>().As<CardUpgradePresenter<TrapConfig>>().With(cardUpgradeView);

        // The pack type sets these presenters apart; each needs the view of the same rarity.
        container.Bind<PackPresenter<CommonCardPack>>().With(commonPackView);
        container.Bind<PackPresenter<EpicCardPack>>().With(epicPackView);
        container.Bind<PackPresenter<LegendaryCardPack>>().With(legendaryPackView);
        container.Bind<FreePackPresenter>().With(freePackSettings);

        container.Bind<CardUpgradeAvailablePresenter>().With(badgeSettings);
    }
};

REGISTER_COMPONENT(DeckPageInstaller)

} // namespace Velkor
