/*
 * Grants what the bought goods contain. Each handler runs after the store has reported success,
 * takes its amounts from the product's current record, and adds them to the player, deck or bonus
 * data, calling Process once the additions are done. The season products act through the season's
 * own interfaces instead, which look after their own record.
 */
#include "Game/Meta/Purchasing/GoodsProducts.h"
#include "Engine/Core/Saturating.h"
#include "Game/Core/Database/BonusDataProcessor.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Meta/Currencies/GoldCurrencyScaling.h"
#include "Game/Meta/SeasonSystem/SeasonAccess.h"
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"
#include "Game/Meta/SeasonSystem/SeasonLevelManager.h"

namespace Velkor {

namespace {

void AddPacks(PlayerData& player, const ProductData& contents) {
    Increase(player.commonPacks, contents.CommonPacks);
    Increase(player.epicPacks, contents.EpicPacks);
    Increase(player.legendaryPacks, contents.LegendaryPacks);
}

void AddCards(DeckDataProcessor& deck, const ProductData& contents) {
    if (contents.Cards)
        for (const ProductCardData& card : *contents.Cards)
            deck.AddAnyCard(card.Id, card.Quantity);
}

} // namespace

void GoldInAppProduct::Fetch() {
    // The base call has to come first: it puts the catalogue's unscaled record back, so that
    // repeated fetches do not scale gold that has been scaled already.
    InAppProduct::Fetch();
    // A copy: the catalogue's record stays as configured, and each visit to the store scales it afresh.
    auto scaled = std::make_shared<Velkor::ProductData>(*_productData);
    scaled->Golds = _goldScaling.ScaleGold(scaled->Golds);
    _productData = std::move(scaled);
}

void GoldInAppProduct::OnPurchaseSuccess(const StoreProductInfo&) {
    // Pays the amount that the last Fetch worked out, which is the one a view reads from
    // ProductData, even if the stage has moved on since.
    _player.AddGold(ProductData().Golds);
    _player.Process();
}

void SkipAdsInAppProduct::OnPurchaseSuccess(const StoreProductInfo&) {
    _player.AddSkipAds(ProductData().SkipAds);
    _player.Process();
}

void PackInAppProduct::OnPurchaseSuccess(const StoreProductInfo&) {
    AddPacks(_player.Data(), ProductData());
    _player.Process();
}

void CardsInAppProduct::OnPurchaseSuccess(const StoreProductInfo&) {
    AddCards(_deck, ProductData());
    _deck.Process();
}

void BundleInAppProduct::OnPurchaseSuccess(const StoreProductInfo&) {
    // All contents are added before the first record is processed, so each of the three is
    // processed once. A new kind of content needs its own line here, and the Process call of the
    // record that it changes.
    const auto& contents = ProductData();
    _player.AddGold(contents.Golds);
    _player.AddSkipAds(contents.SkipAds);
    AddPacks(_player.Data(), contents);
    _player.AddBricks(contents.Bricks);
    _bonus.ActivateGateX2(contents.GateX2);
    _bonus.ActivateDoubleEarnings(contents.DoubleEarnings);
    AddCards(_deck, contents);

    _deck.Process();
    _bonus.Process();
    _player.Process();
}

void SeasonPassInAppProduct::OnPurchaseSuccess(const StoreProductInfo&) {
    _seasonPass.ActivatePremiumPass();
    // A season may name no card, and then the pass comes alone. ActivatePremiumPass processes the
    // season's record itself, which leaves the deck to this method.
    if (const std::string& card = _seasonConfigProvider.Config().seasonCard; !card.empty())
        _deck.AddAnyCard(card, 1);
    _deck.Process();
}

void SeasonBoostInAppProduct::OnPurchaseSuccess(const StoreProductInfo&) {
    _seasonLevel.BoostLevel(ProductData().SeasonBoost);
}

} // namespace Velkor
