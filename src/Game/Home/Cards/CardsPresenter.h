/*
 * Declares the presenter that runs one family's card list, as a template over the family's config
 * and upgrade handler, with a small subclass for each of tubes, abilities and traps. The base owns
 * the tiles, the clicks and the upgrade flow; a subclass must supply `SetDetails` and may extend
 * `UpdateView`. Each presenter has its own tiles and free upgrade flag, while the drawer comes
 * from the settings.
 */
#pragma once

#include "Game/Home/Cards/CardDetailsView.h"
#include "Game/Home/Cards/CardUpgradePresenter.h"
#include "Game/Meta/CardSystem/CardDeck.h"
#include "Game/Meta/CardSystem/CardUpgradeHandler.h"

namespace Velkor {

class ICurrentLevel;
class IMembership;
class TabsController;
class TubeFeatureAccess;

// The drawer and tile templates, which do not depend on the family.
struct CardPresenterSettings {
    Ref<CardDetailsView> cardDetailsView;
    /// Of a `CardView`.
    Template commonCard, epicCard, legendaryCard;
    /// Of a `LockedCardView`.
    Template lockedCard;
    FIELDS(cardDetailsView, commonCard, epicCard, legendaryCard, lockedCard)

    const Template& TileOf(CardRarity rarity) const {
        // Any rarity other than legendary or epic falls back to the common tile.
        return rarity == CardRarity::Legendary ? legendaryCard : rarity == CardRarity::Epic ? epicCard : commonCard;
    }
};

/// One family's list: the owned cards, rarest first, and then the others in the order in which they unlock.
template <class TCard, class TUpgradeHandler>
class CardsPresenter : public Service {
public:
    CardDetailsView& DetailsView() const { return *_settings.cardDetailsView; }
    /// Null when it has no tile. Every visit to the page and every purchase replaces the tiles.
    Ref<CardView> TryGetCardView(std::string_view cardId) const;
    // Holds until the next upgrade made through this presenter, and does not carry over to the
    // other families.
    void MakeNextUpgradeFree();

    void Initialize() override;

protected:
    // Refills the existing tiles without creating any. An override must call the base version, or
    // the tiles and the count go stale.
    virtual void UpdateView();
    /// A locked list builds no tiles.
    virtual bool IsLocked() const { return false; }
    /// Fills the drawer with the family's stats.
    virtual void SetDetails(const CardViewData& data, const TCard& config) = 0;

private:
    void CreateCards();
    // Takes a copy because it sorts it, leaving the caller's list as the deck gave it.
    void CreateOwnedCards(std::vector<CardData> owned);
    // Needs every owned card, including those that got no tile, to leave them out of the locked
    // ones.
    void CreateLockedCards(const std::vector<CardData>& owned);
    bool HasReached(const CardConfig& config) const;

    void PresentCardDetails(const CardViewData& data);
    void OnLockedCardClick(const CardConfig* config);
    void EquipCard(const std::string& cardId);
    void OnUpgradeClick(const std::string& cardId);

    const CardPresenterSettings& _settings = Inject();
    // Its children belong to this presenter: `CreateCards` destroys all of them, so nothing else
    // should be placed under that parent.
    Ref<CardsContainerView> _containerView = Inject();
    CardDeck<TCard>& _deck = Inject();
    CardConfigRegistry<TCard>& _registry = Inject();
    TUpgradeHandler& _upgradeHandler = Inject();
    CardUpgradePresenter<TCard>& _upgradePresenter = Inject();
    CardView::Factory& _cardViewFactory = Inject();
    TabsController& _tabsController = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    ICurrentLevel& _currentLevel = Inject();
    IMembership& _vipMembership = Inject();
    IAudioService& _audioService = Inject();
    SignalBus& _signalBus = Inject();

    // Owned cards only, in the order shown. The refs are valid until the next `CreateCards`.
    std::vector<Ref<CardView>> _cardViews;
    // Set by `MakeNextUpgradeFree` and reset by the next upgrade.
    bool _willUpgradeFree = false;
};

// Keeps other files from instantiating the template, whose bodies they cannot see. A new family
// needs a line here and its counterpart in the source file.
extern template class CardsPresenter<TubeConfig, TubeUpgradeHandler>;
extern template class CardsPresenter<AbilityConfig, AbilityUpgradeHandler>;
extern template class CardsPresenter<TrapConfig, TrapCardUpgradeHandler>;

class TubeCardsPresenter : public CardsPresenter<TubeConfig, TubeUpgradeHandler> {
public:
    struct Settings {
        Ref<Label> stageRequirementLabel;
        /// {0} is the stage at which tubes open.
        std::string stageRequirementFormat;
        FIELDS(stageRequirementLabel, stageRequirementFormat)
    };

private:
    // Also shows the stage requirement for as long as the tube feature is locked.
    void UpdateView() override;
    void SetDetails(const CardViewData& data, const TubeConfig& config) override;

    const Settings& _tubeSettings = Inject();
    TubeFeatureAccess& _featureAccess = Inject();
};

class AbilityCardsPresenter : public CardsPresenter<AbilityConfig, AbilityUpgradeHandler> {
    void SetDetails(const CardViewData& data, const AbilityConfig& config) override;

    // Ability stats come from this provider, whereas tubes and traps read theirs from the config.
    IAbilityStatsProvider& _stats = Inject();
};

class TrapCardsPresenter : public CardsPresenter<TrapConfig, TrapCardUpgradeHandler> {
    void SetDetails(const CardViewData& data, const TrapConfig& config) override;
};

} // namespace Velkor
