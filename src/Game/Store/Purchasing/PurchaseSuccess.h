#pragma once

#include "Engine/UI/UI.h"
#include "Game/Core/Purchasing/ProductData.h"
#include "Game/Store/Products/ProductItemView.h"

namespace Velkor {

class AllCardConfigRegistry;
class BricksCurrencyParticle;
class CardIconParticle;
class CardRewardView;
class GoldCurrencyParticle;
class IAudioService;
class IVibrationManager;
class PackAutoOpenHandler;
class PurchasableController;
class SkipAdsCurrencyParticle;
class StoreProductsController;
struct CardViewTemplateSettings;

namespace Home {

/// What a purchase brought, line by line, until the player goes on.
class PurchaseSuccessView : public Component {
public:
    struct Components {
        Ref<CanvasGroup> canvasGroup;
        OptionalRef<SceneObject> confettiParticle;
        Ref<Button> continueButton;
        Ref<ProductItemView> blobsView, goldView, bricksView, skipAdsView, noAdsView, commonPackView, epicPackView,
            legendaryPackView, seasonBoostView, seasonPassView;
        Ref<TimedProductItemView> gateX2View, doubleEarningsView;
        Ref<SceneObject> cardsRootFirst, cardsRootSecond;
        FIELDS(canvasGroup, confettiParticle, continueButton, blobsView, goldView, bricksView, skipAdsView, noAdsView,
               commonPackView, epicPackView, legendaryPackView, seasonBoostView, seasonPassView, gateX2View,
               doubleEarningsView, cardsRootFirst, cardsRootSecond)
    };

    Components components;
    FIELDS(components)

    /// With what was shown.
    Event<ProductData> OnContinueClick;

    void PrepareAndShow(const ProductData& data);
    const ProductData& ShownData() const { return _data; }

private:
    void HandleCreated() override;
    void ShowLines();
    void StartAnimation();
    Task Continue();

    Injected<IAudioService> _audioService{this};
    Injected<IVibrationManager> _vibration{this};
    Injected<AllCardConfigRegistry> _cards{this};
    Injected<CardViewTemplateSettings> _templates{this};
    ProductData _data;
    std::vector<Ref<CardRewardView>> _cardViews;
    Tween _reveal;
    /// Counts the shows, so that a continue whose fade a new purchase overtook leaves that purchase on the screen.
    int _shows = 0;
};

} // namespace Home

/// Shows every purchase but a membership, which has its own welcome, and on continue flies the goods to their
/// counters and opens any packs.
class PurchaseSuccessPresenter : public Service {
    void Initialize() override;
    void Show(const std::string& productId);
    Task FlyContents(ProductData data);

    Ref<Home::PurchaseSuccessView> _view = Inject();
    PurchasableController& _products = Inject();
    StoreProductsController& _catalogue = Inject();
    GoldCurrencyParticle& _goldParticle = Inject();
    SkipAdsCurrencyParticle& _skipAdsParticle = Inject();
    BricksCurrencyParticle& _bricksParticle = Inject();
    CardIconParticle& _cardIconParticle = Inject();
    SignalBus& _signalBus = Inject();
    PackAutoOpenHandler& _packAutoOpen = Inject();
    Ref<EventSystem> _eventSystem = Inject();
};

} // namespace Velkor
