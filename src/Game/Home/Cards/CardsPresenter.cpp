/*
 * Builds the tile list of one card family and keeps it current. Opening the equipment tab or a
 * purchase rebuilds the tiles through `CreateCards`, while a change of gold, an equip or an
 * upgrade only refills them through `UpdateView`. Taps on tiles open the details drawer, whose
 * equip and upgrade buttons lead back here. The family classes at the end add their own stats to
 * the drawer.
 */
#include "Game/Home/Cards/CardsPresenter.h"

#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Vip/VipMembership.h"
#include "Game/Home/Tabs/TabsController.h"
#include "Game/Meta/CardSystem/AbilityStatsProvider.h"
#include "Game/Meta/CardSystem/FeatureAccess.h"

#include <algorithm>

namespace Velkor {

template <class TCard, class THandler>
void CardsPresenter<TCard, THandler>::Initialize() {
    _tabsController.CurrentTab.Subscribe(*this, [this](TabPage tab) {
        if (tab == TabPage::Equipment)
            CreateCards();
    });
    _signalBus.Subscribe<ProductPurchasedSignal>(*this, &CardsPresenter::CreateCards);
    // `UpdateView` is virtual, and a pointer to it still dispatches to the override, so the tube
    // list's stage label is refreshed too.
    _playerDataProcessor.Gold().Subscribe(*this, &CardsPresenter::UpdateView);
}

template <class TCard, class THandler>
Ref<CardView> CardsPresenter<TCard, THandler>::TryGetCardView(std::string_view cardId) const {
    const auto found = std::ranges::find(_cardViews, cardId, [](const Ref<CardView>& tile) { return tile->CardId(); });
    // A card can be owned and yet have no tile, such as a VIP card without a membership, so
    // callers must check for null.
    return found != _cardViews.end() ? *found : nullptr;
}

template <class TCard, class THandler>
void CardsPresenter<TCard, THandler>::MakeNextUpgradeFree() {
    // The flag decides what the next upgrade costs; the call below only changes what the drawer
    // shows.
    _willUpgradeFree = true;
    DetailsView().MakeUpgradeFree();
}

template <class TCard, class THandler>
void CardsPresenter<TCard, THandler>::CreateCards() {
    // Leaves before anything is destroyed or refreshed.
    if (IsLocked())
        return;

    _containerView->CardsParent()->DestroyChildren();
    // Cleared together with the children, as these refs point to the tiles just destroyed.
    _cardViews.clear();

    const std::vector<CardData> owned = _deck.GetAllCardData();
    // Tiles are added to the parent in the order of creation, so owned cards must come before
    // locked ones. New owned tiles hold no card data until `UpdateView` fills them, which
    // therefore comes last.
    CreateOwnedCards(owned);
    CreateLockedCards(owned);
    UpdateView();
}

template <class TCard, class THandler>
void CardsPresenter<TCard, THandler>::CreateOwnedCards(std::vector<CardData> owned) {
    // Sorts its own copy. Cards of equal rarity keep the order the deck gave them.
    std::ranges::stable_sort(owned, std::greater(),
                             [this](const CardData& card) { return _registry.FetchRarity(card.id); });

    for (const CardData& card : owned) {
        const TCard& config = _registry.GetCardConfig(card.id);
        // A VIP card disappears while the membership is inactive, and so also drops out of the
        // count in `UpdateView`, which counts tiles.
        if (config.isVipItem && !_vipMembership.IsActive())
            continue;

        CardView& tile = _cardViewFactory.Create(_settings.TileOf(config.rarity), _containerView->CardsParent());
        tile.Object().SetName(card.id);
        // The id must be set before `UpdateView`, which looks up the card's data by it.
        tile.Initialize(card.id);
        tile.OnClick.Subscribe(*this, &CardsPresenter::PresentCardDetails);
        tile.OnUpgradeClick.Subscribe(*this, &CardsPresenter::OnUpgradeClick);
        _cardViews.push_back(tile);
    }
}

template <class TCard, class THandler>
void CardsPresenter<TCard, THandler>::CreateLockedCards(const std::vector<CardData>& owned) {
    std::vector<const TCard*> configs = _registry.GetAllCardsConfig();
    // The second sort decides and the first breaks its ties, which holds only because the second
    // is stable. Common at stage 3, common at 1 and epic at 3 become epic 3, common 3, common 1,
    // and then common 1, epic 3, common 3.
    std::ranges::stable_sort(configs, std::greater(), &TCard::rarity);
    std::ranges::stable_sort(configs, std::less(), &TCard::unlockStage);

    for (const TCard* config : configs) {
        // VIP cards never get a locked tile, so without a membership they appear in neither part.
        if (config->isVipItem || std::ranges::count(owned, config->id, &CardData::id) > 0)
            continue;

        auto& tile = Instantiate<LockedCardView>(_settings.lockedCard, {.parent = _containerView->CardsParent()});
        tile.Object().SetName(config->id);
        tile.SetView(*config, HasReached(*config));
        tile.OnClick.Subscribe(*this, &CardsPresenter::OnLockedCardClick);
    }
}

template <class TCard, class THandler>
bool CardsPresenter<TCard, THandler>::HasReached(const CardConfig& config) const {
    // The index counts from 0 and stages from 1: index 4 reaches stage 5 but not stage 6.
    return _currentLevel.LevelIndex() + 1 >= config.unlockStage;
}

template <class TCard, class THandler>
void CardsPresenter<TCard, THandler>::UpdateView() {
    _containerView->SetCardAmount(int(_cardViews.size()), _registry.MaxCards());

    // Only owned tiles are refilled. Locked ones keep what they were given at creation, so a newly
    // found card moves over only at the next `CreateCards`.
    for (const Ref<CardView>& tile : _cardViews) {
        const std::string& id = tile->CardId();
        const CardData& card = _deck.GetCardData(id);
        tile->UpdateView({.CardConfig = &_registry.GetCardConfig(id),
                          .Level = card.level,
                          .Owned = card.owned,
                          .CardsRequired = _upgradeHandler.GetQuantityCost(card.level),
                          .UpgradeCost = _upgradeHandler.GetUpgradeCost(card.level),
                          .CanUpgrade = _upgradeHandler.CanUpgrade(id),
                          .IsEquipped = _deck.IsCardEquipped(id)});
    }
}

template <class TCard, class THandler>
void CardsPresenter<TCard, THandler>::PresentCardDetails(const CardViewData& data) {
    _audioService.Play(GameAudio::UI::Whoosh);
    CardDetailsView& drawer = DetailsView();
    // Assigned rather than subscribed: the drawer is shared by the families, and the one that
    // opened it last must be the only one to receive its clicks.
    drawer.OnEquipClick = {*this, &CardsPresenter::EquipCard};
    drawer.OnUpgradeClick = {*this, &CardsPresenter::OnUpgradeClick};
    // The cast is unchecked. It holds because the configs in the data come from this family's
    // `_registry`, for owned and locked tiles alike.
    SetDetails(data, static_cast<const TCard&>(*data.CardConfig));
    drawer.Show();
}

template <class TCard, class THandler>
void CardsPresenter<TCard, THandler>::OnLockedCardClick(const CardConfig* config) {
    // The defaults present the card at level 1 with no copies. The undiscovered or locked view
    // must follow, since it replaces part of what this call has just filled in.
    PresentCardDetails({.CardConfig = config});
    if (HasReached(*config))
        DetailsView().SetUndiscoveredView(*config);
    else
        DetailsView().SetLockedView(*config, config->unlockStage);
}

template <class TCard, class THandler>
void CardsPresenter<TCard, THandler>::EquipCard(const std::string& cardId) {
    _audioService.Play(GameAudio::UI::Pop);
    _deck.EquipCard(cardId);
    // Refreshes the whole list, so whichever tiles changed their equipped state follow the deck.
    UpdateView();
}

template <class TCard, class THandler>
void CardsPresenter<TCard, THandler>::OnUpgradeClick(const std::string& cardId) {
    DetailsView().HideByClick();
    // Read before the upgrade, which raises the level: afterwards this would be the cost of the
    // level after it.
    const int cardCost = _upgradeHandler.GetQuantityCost(_deck.GetCardData(cardId).level);
    // Uses up the free upgrade in the same step, so the first upgrade after `MakeNextUpgradeFree`
    // gets true and the one after that false, whichever card it is for.
    _upgradeHandler.UpgradeCard(cardId, std::exchange(_willUpgradeFree, false));
    _upgradePresenter.Present(cardId, cardCost);
    UpdateView();
}

// The member templates are defined in this file only, so each family must be instantiated here,
// below the definitions, to link elsewhere.
template class CardsPresenter<TubeConfig, TubeUpgradeHandler>;
template class CardsPresenter<AbilityConfig, AbilityUpgradeHandler>;
template class CardsPresenter<TrapConfig, TrapCardUpgradeHandler>;

void TubeCardsPresenter::UpdateView() {
    CardsPresenter::UpdateView();
    Label& label = *_tubeSettings.stageRequirementLabel;
    label.SetText(FormatText(_tubeSettings.stageRequirementFormat, TubeFeatureAccess::UnlockStage));
    label.Object().SetActive(!_featureAccess.IsFeatureUnlocked());
}

void TubeCardsPresenter::SetDetails(const CardViewData& data, const TubeConfig& config) {
    const TubeAttributes stats = config.GetAttributes(data.Level);
    // The base struct is the first element of the aggregate, so `data` fills the shared part and
    // the stats follow in the order of declaration.
    DetailsView().SetView(TubeCardDetailsViewData{data, stats.enemyRate, stats.eliteEnemyRate});
}

void AbilityCardsPresenter::SetDetails(const CardViewData& data, const AbilityConfig& config) {
    DetailsView().SetView(
        AbilityCardDetailsViewData{data, _stats.GetDuration(config.id, 0), _stats.GetRange(config.id, 0)});
}

void TrapCardsPresenter::SetDetails(const CardViewData& data, const TrapConfig& config) {
    const TrapAttributes stats = config.GetAttributes(data.Level);
    DetailsView().SetView(TrapCardDetailsViewData{data, stats.blobsPerHour, stats.defensePoints});
}

} // namespace Velkor
