/*
 * Declares the two-step card choice of the trade wagon and the presenter that feeds it. The drawer
 * builds tiles, tracks which are picked and reports the first pick through OnCardSelect; the
 * presenter answers with the offers and reads both ids back on submit. The drawer's setters can be
 * called in any state, but a choice is reset when the drawer is shown, not when it is filled.
 */
#pragma once

#include "Game/Stronghold/UI/ActionPanels.h"

namespace Velkor {

class CardIdProvider;

/// The trade wagon's choice: one owned card, then one of the same rarity to get for it.
class CardTradeSelectDrawer : public BuildingDrawer {
public:
    Ref<SceneObject> ownedCardsRoot, tradeCardsRoot, pickCardInfoView, noCardsInfoView;
    Ref<Label> bricksLabel, durationLabel;
    Ref<StyledButton> submitButton;
    Ref<CommonButton> closeButton;
    Template tradeCardTemplateCommon, tradeCardTemplateEpic, tradeCardTemplateLegendary;
    FIELDS_WITH_BASE(BuildingDrawer, ownedCardsRoot, tradeCardsRoot, pickCardInfoView, noCardsInfoView, bricksLabel,
                     durationLabel, submitButton, closeButton, tradeCardTemplateCommon, tradeCardTemplateEpic,
                     tradeCardTemplateLegendary)

    const std::string& SelectedOwnedCard() const { return _selectedOwnedCard; }
    const std::string& SelectedTradeCard() const { return _selectedTradeCard; }
    /// An owned card was picked.
    Event<std::string> OnCardSelect;
    const Event<>& OnSubmitClick() const { return submitButton->OnClicked; }
    const Event<>& OnCloseClick() const { return closeButton->OnClickEvent; }

    void SetBricksLabel(int bricks);
    void SetDurationLabel(std::string_view text) { durationLabel->SetText(text); }
    void SetOwnedCardsView(const std::vector<TradeCardViewData>& cards);
    // An empty list is valid and brings up the no-cards hint.
    void SetCardOptionsView(const std::vector<TradeCardViewData>& cards);
    void UpdateSelectedCardAmount(const std::string& cardId, int tradeAmount, int maxAmount);
    void ResetOwnedCardsView();
    void ClearTradeCardsView();

private:
    void HandleCreated() override;
    void ResetChoice();
    TradeCardView& CreateCardInstance(const TradeCardViewData& card, Ref<SceneObject> parent);
    void SelectOwned(const std::string& cardId);
    void SelectTrade(const std::string& cardId);

    std::string _selectedOwnedCard, _selectedTradeCard;
    // Rebuilt along with the children of the two roots; entries can become empty Refs, so loops
    // check them.
    std::vector<Ref<TradeCardView>> _ownedCards, _tradeCards;
};

class CardTradeSelectPresenter : public Service {
public:
    void Present();
    // Also returns to the building's details, unlike the drawer's own HideDrawer.
    void Hide();
    void OnCardSelected(const std::string& cardId);
    void OnSubmitClick();

private:
    void Initialize() override;
    int Owned(const std::string& cardId);

    Ref<CardTradeSelectDrawer> _drawer = Inject();
    DeckDataProcessor& _deck = Inject();
    AllCardConfigRegistry& _cards = Inject();
    CardIdProvider& _cardIds = Inject();
    Ref<BuildingDetailsDrawer> _detailsDrawer = Inject();
    TradeAction& _action = Inject();
    IAudioService& _audio = Inject();
    // Filled and sorted by Present and read again at each pick. Holds bare pointers, so the
    // configs must stay alive in between.
    std::vector<const CardConfig*> _allCards;
};

} // namespace Velkor
