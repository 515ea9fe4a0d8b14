#pragma once

#include "Engine/UI/UI.h"
#include "Game/Store/Products/ProductItemView.h"
#include "Game/Store/Products/StoreProductView.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Popups/PopupView.h"

namespace Velkor {
struct CardConfig;
struct ProductData;
class CardRewardView;
} // namespace Velkor

// A product for money at home: its popup, and its small button in the play page's strip.
namespace Velkor::Home::ProductPopups::View {

/// A product's popup: what it holds, its price and the way out.
class ProductPopupView : public PopupView {
public:
    Ref<CommonButton> purchaseButton, closeButton;
    Ref<Label> priceLabel;
    FIELDS_WITH_BASE(PopupView, purchaseButton, closeButton, priceLabel)

    Event<>& OnPurchaseClick() { return purchaseButton->OnClickEvent; }
    Event<>& OnCloseClick() { return closeButton->OnClickEvent; }
    void SetPriceText(std::string text) { priceLabel->SetText(std::move(text)); }
};

/// Copies of one card.
class InstantCardPopupView : public ProductPopupView {
public:
    Ref<Label> titleLabel;
    Ref<SceneObject> cardRoot;
    std::string titleFormat = "{0} Card";
    FIELDS_WITH_BASE(ProductPopupView, titleLabel, cardRoot, titleFormat)

    void SetCardView(const Template& cardTemplate, const CardConfig& card, int quantity);
    Ref<CardRewardView> CardView() const { return _cardView; }

private:
    Ref<CardRewardView> _cardView;
};

/// Several cards, one under each root.
class CardBundlePopupView : public ProductPopupView {
public:
    Ref<Label> titleLabel;
    std::vector<Ref<SceneObject>> cardRoots;
    std::string titleFormat = "{0} Bundle";
    FIELDS_WITH_BASE(ProductPopupView, titleLabel, cardRoots, titleFormat)

    /// A root beyond the bundle's cards stays empty.
    void SetCardView(const std::vector<CardProductViewData>& cards);

private:
    std::vector<Ref<CardRewardView>> _cardViews;
};

/// A pack of many things, one line each; a line shows only when the pack holds some of it.
class PackProductPopupView : public ProductPopupView {
public:
    OptionalRef<ProductItemView> commonPackView, epicPackView, legendaryPackView, goldView, bricksView, skipAdsView;
    OptionalRef<TimedProductItemView> doubleGateView, doubleEarningsView;
    OptionalRef<ProductItemView> blobsView, removeAdsView;
    FIELDS_WITH_BASE(ProductPopupView, commonPackView, epicPackView, legendaryPackView, goldView, bricksView,
                     skipAdsView, doubleGateView, doubleEarningsView, blobsView, removeAdsView)

    void SetView(const ProductData& contents);
};

/// The small button in the strip. It starts hidden; the strip shows one at a time.
class ProductPopupButton : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<CommonButton> button;
    float toggleSeconds = 0.33f;
    FIELDS(canvasGroup, button, toggleSeconds)

    Event<>& OnClicked() { return button->OnClickEvent; }
    void ToggleButton(bool visible);
    bool IsShown() const { return _isVisible; }

private:
    void HandleCreated() override;

    bool _isVisible = false;
};

class InstantCardPopupButton : public ProductPopupButton {
public:
    Ref<Image> cardImage;
    std::vector<Ref<Image>> cardFrameImages;
    Ref<Label> cardNameLabel;
    FIELDS_WITH_BASE(ProductPopupButton, cardImage, cardFrameImages, cardNameLabel)

    void SetCardView(const CardConfig& card, const Sprite& frameSprite);
};

struct CardBundleButtonViewData {
    Sprite backgroundSprite, frameSprite;
};

/// A card in little, on a bundle's button.
class MiniCardView : public Component {
public:
    Ref<Image> frameImage, backgroundImage;
    FIELDS(frameImage, backgroundImage)
};

class CardBundlePopupButton : public ProductPopupButton {
public:
    std::vector<Ref<MiniCardView>> cardViews;
    FIELDS_WITH_BASE(ProductPopupButton, cardViews)

    /// A little card beyond the bundle's cards is left out.
    void SetCardView(const std::vector<CardBundleButtonViewData>& cards);
};

/// The strip: it shows its buttons one after another, each for a few seconds.
class ProductButtonRotationView : public Component {
public:
    /// From the last button added to the first switch, and then between switches.
    float firstSwitchSeconds = 0.5f;
    float switchSeconds = 3.5f;
    FIELDS(firstSwitchSeconds, switchSeconds)

    void AddButton(ProductPopupButton& button);
    size_t ButtonCount() const { return _buttons.size(); }

private:
    void Tick() override;

    std::vector<Ref<ProductPopupButton>> _buttons;
    size_t _current = 0;
    double _nextSwitchTime = 0;
};

} // namespace Velkor::Home::ProductPopups::View
