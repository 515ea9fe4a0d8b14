#pragma once

#include "Engine/UI/UI.h"
#include "Game/Core/CardSystem/CardRarity.h"
#include "Game/Meta/Purchasing/StoreProductsController.h"
#include "Game/Store/Products/ProductItemView.h"

namespace Velkor {

struct CardConfig;
class CardRewardView;
class IRemoveAds;
class UIEffect;

/// A card to show in a product, with the look of its rarity.
struct CardProductViewData {
    Template viewTemplate;
    const CardConfig* cardConfig = nullptr;
    int quantity = 0;
};

/// The price button of one product. What it shows besides the price is its subclass's; a presenter fills it.
class StoreProductView : public Component {
public:
    Ref<Button> button;
    Ref<Label> priceLabel;
    ProductDefinition productDefinition;
    FIELDS(button, priceLabel, productDefinition)

    /// With the product's id.
    Event<std::string> OnClick;

    const std::string& ProductId() const { return productDefinition.ProductId; }
    void SetPrice(const std::string& text) { priceLabel->SetText(text); }

protected:
    void HandleCreated() override;
    /// Each time it comes into sight, so the eye finds it.
    void HandleEnabled() override;
};

/// Gold or tickets, by the amount.
class SingleProductView : public StoreProductView {
public:
    Ref<Label> quantityLabel;
    FIELDS_WITH_BASE(StoreProductView, quantityLabel)

    void SetQuantity(int quantity);
};

/// A bundle: one line for each thing it holds.
class PackProductView : public StoreProductView {
public:
    OptionalRef<ProductItemView> commonPackView, epicPackView, legendaryPackView, goldView, skipAdsView;
    OptionalRef<TimedProductItemView> doubleGateView, doubleEarningsView;
    OptionalRef<ProductItemView> blobsView, removeAdsView;
    FIELDS_WITH_BASE(StoreProductView, commonPackView, epicPackView, legendaryPackView, goldView, skipAdsView,
                     doubleGateView, doubleEarningsView, blobsView, removeAdsView)

    void SetView(const ProductData& data);
};

/// Gone for good once there are no ads to remove.
class RemoveAdsPackProductView : public PackProductView {
protected:
    void HandleCreated() override;

private:
    Injected<IRemoveAds> _removeAds{this};
};

namespace Home {
class RemoveAdsProductView : public StoreProductView {};
} // namespace Home

/// The builder's bundle: packs, gold, tickets and bricks.
class StrongholdBundleProductView : public StoreProductView {
public:
    OptionalRef<ProductItemView> commonPackView, epicPackView, legendaryPackView, goldView, skipAdsView, bricksView;
    FIELDS_WITH_BASE(StoreProductView, commonPackView, epicPackView, legendaryPackView, goldView, skipAdsView,
                     bricksView)

    void SetView(const ProductData& data);
};

/// Copies of one card.
class CardProductView : public StoreProductView {
public:
    Ref<SceneObject> cardRoot;
    FIELDS_WITH_BASE(StoreProductView, cardRoot)

    Ref<CardRewardView> CardView() const { return _cardView; }
    void SetView(const Template& cardTemplate, const CardConfig& config, int quantity);

private:
    Ref<CardRewardView> _cardView;
};

/// Copies of several cards, one under each root; a root without a card stays empty.
class CardBundleProductView : public StoreProductView {
public:
    std::vector<Ref<SceneObject>> cardRoots;
    FIELDS_WITH_BASE(StoreProductView, cardRoots)

    void SetView(const std::vector<CardProductViewData>& cards);

private:
    std::vector<Ref<CardRewardView>> _cardViews;
};

/// Packs of one rarity, locked until a stage.
class CardPackProductView : public StoreProductView {
public:
    /// Refuses taps while the packs are locked; usually the price button itself.
    Ref<Button> purchaseButton;
    Ref<SceneObject> defaultView, lockedView;
    Ref<Label> qtyLabel, stageUnlockLabel;
    std::string stageUnlockText = "Reach Stage {0}";
    std::string quantityText = "x{0} Packs";
    OptionalRef<UIEffect> cardLockUiEffect;
    CardRarity rarity = CardRarity::Common;
    FIELDS_WITH_BASE(StoreProductView, purchaseButton, defaultView, lockedView, qtyLabel, stageUnlockLabel,
                     stageUnlockText, quantityText, cardLockUiEffect, rarity)

    CardRarity Rarity() const { return rarity; }
    void SetLock(bool locked, int unlockStage);
    void SetQuantity(int quantity);
};

} // namespace Velkor
