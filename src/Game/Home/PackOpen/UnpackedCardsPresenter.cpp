/*
 * Lays out one placement for each line of cards, then deals a card view from the centre to each,
 * one `DealInterval` after another. The cards are in the deck by the time the event comes, so the
 * amounts read here include the new copies, whereas a card counts as new by the ids noted at the
 * start.
 */
#include "Game/Home/PackOpen/UnpackedCardsPresenter.h"

#include "Engine/UI/Canvases.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/CardSystem/CardIdentifier.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Home/PackOpen/PackOpenAssetProvider.h"
#include "Game/Home/PackOpen/PackOpenController.h"
#include "Game/Home/PackOpen/UnpackedCardView.h"
#include "Game/Meta/CardSystem/CardUpgradeHandler.h"

namespace Velkor::PackOpen {

void UnpackedCardsPresenter::Initialize() {
    // Noted before the opening, since afterwards the deck holds the new cards too and none would
    // look new.
    for (const auto& [id, card] : _deckDataProcessor.Data().Cards)
        _ownedCards.insert(id);
    _packOpenController.OnCardsUnpacked.Subscribe(*this, &UnpackedCardsPresenter::OnCardsUnpacked);
}

void UnpackedCardsPresenter::OnCardsUnpacked(const std::vector<UnpackedCardData>& cards) {
    _settings.cardsRoot->DestroyChildren();
    // All placements come first, because each one added may shift the others in the layout.
    std::vector<SceneObject*> placements(cards.size());
    for (SceneObject*& placement : placements)
        placement = &Instantiate(_settings.cardPlacementTemplate, {.parent = _settings.cardsRoot, .active = true});

    // A card starts away from its placement, which must therefore have stopped moving.
    Canvases::Current().Settle();
    for (int i = 0; i < std::ssize(cards); ++i)
        Deal(cards[i], i, *placements[i]);
}

void UnpackedCardsPresenter::Deal(const UnpackedCardData& card, int index, SceneObject& placement) {
    const CardConfig& config = _registry.GetCardConfig(card.Id);
    auto& view = Instantiate<UnpackedCardView>(_assetProvider.GetCardTemplate(card.Rarity), {.parent = &placement});
    // The view is a child of its placement but starts at the root's position; `Show` then moves
    // its local position to zero, which is the placement.
    view.Object().SetPosition(_settings.cardsRoot->Position());
    view.Show(index * DealInterval);
    view.SetCardView(config.cardName, config.backgroundSprite, !_ownedCards.contains(card.Id));
    view.AnimateQuantity(GetOwnedCardQuantity(card.Id), GetMaxCardQuantity(card.Id), card.Quantity,
                         index * 0.15f + 0.75f);
    view.OnPopPlay.Subscribe(*this, [this] {
        _audioService.Play(GameAudio::Packs::CardPop);
        _vibrationManager.Vibrate(VibrationMode::Selection);
    });
}

int UnpackedCardsPresenter::GetOwnedCardQuantity(const std::string& id) const {
    return _deckDataProcessor.GetCardData(id).owned;
}

int UnpackedCardsPresenter::GetMaxCardQuantity(const std::string& id) const {
    const int level = _deckDataProcessor.GetCardLevel(id);
    // Anything that is neither a tube nor a trap is priced as an ability.
    switch (CardIdentifier::GetCardType(id)) {
    case CardType::Tube: return _tubeUpgradeHandler.GetQuantityCost(level);
    case CardType::Trap: return _trapUpgradeHandler.GetQuantityCost(level);
    default: return _abilityUpgradeHandler.GetQuantityCost(level);
    }
}

} // namespace Velkor::PackOpen
