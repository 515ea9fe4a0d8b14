#pragma once

#include "Game/Core/Database/FlashDealsDataProcessor.h"
#include "Game/Core/Home/IHomeLaunchTrigger.h"
#include "Game/Store/FlashDeals/FlashDealViews.h"

namespace Velkor {
class AllCardConfigRegistry;
class IAnalyticsLogger;
class IAudioService;
class IPopupPresenter;
class IVibrationManager;
class StoreDataProcessor;
struct CardViewTemplateSettings;
namespace FlashDeals {
class FlashDealRegistry;
class FlashDealsController;
class IFlashDeal;
} // namespace FlashDeals
} // namespace Velkor

namespace Velkor::Home::FlashDeals {

using namespace Velkor::FlashDeals;

/// One deal at home: its button and its popup. It keeps to the deal that it was given, even once that has ended.
class FlashDealPresenterBase : public Service {
public:
    void SetOfferData(std::shared_ptr<FlashDealOfferData> offer, std::string priceString);
    /// Whether the saved deal holds what its views need.
    virtual bool CanShow() const { return true; }
    virtual void CreateButton(SceneObject& parent);
    void PresentPopup();
    void HideOffer();
    const std::shared_ptr<FlashDealOfferData>& Offer() const { return _offer; }

    Callback<> OnPopupHide;

protected:
    virtual std::string ButtonResourcePath() const = 0;
    virtual std::string PopupResourcePath() const = 0;
    /// After the popup has shown the deal's countdown.
    virtual void SetPopupView(Views::FlashDealView& /*view*/) {}
    const ProductData& Contents() const { return *_offer->productData; }
    /// The deal's button on the home screen, once made.
    Views::FlashDealButton* ButtonView() const { return _buttonView ? _buttonView.Get() : nullptr; }

private:
    void InitializePopup(Views::FlashDealView& view);
    void OnTogglePopup(bool shown);
    void PurchaseOffer();

    IAudioService& _audioService = Inject();
    IVibrationManager& _vibrationManager = Inject();
    IPopupPresenter& _popupPresenter = Inject();
    FlashDealsController& _flashDeals = Inject();

    std::shared_ptr<FlashDealOfferData> _offer;
    std::string _priceString;
    Ref<Views::FlashDealButton> _buttonView;
    Ref<Views::FlashDealView> _popupView;
};

class GoldFlashDealPresenter : public FlashDealPresenterBase {
    std::string ButtonResourcePath() const override { return "Store/FlashDeals/GoldDealButton"; }
    std::string PopupResourcePath() const override { return "Store/FlashDeals/GoldFlashDealView"; }
};

class SkipAdsFlashDealPresenter : public FlashDealPresenterBase {
    std::string ButtonResourcePath() const override { return "Store/FlashDeals/SkipAdsDealButton"; }
    std::string PopupResourcePath() const override { return "Store/FlashDeals/SkipAdsFlashDealView"; }
};

class PacksFlashDealPresenter : public FlashDealPresenterBase {
    std::string ButtonResourcePath() const override;
    std::string PopupResourcePath() const override;
    bool IsEpic() const;
};

class CardBoosterFlashDealPresenter : public FlashDealPresenterBase {
    bool CanShow() const override;
    void CreateButton(SceneObject& parent) override;
    std::string ButtonResourcePath() const override { return "Store/FlashDeals/CardBoosterButton"; }
    std::string PopupResourcePath() const override;
    void SetPopupView(Views::FlashDealView& view) override;
    const CardConfig& Card() const;

    AllCardConfigRegistry& _cards = Inject();
    const CardViewTemplateSettings& _templates = Inject();
};

/// Makes the presenter of a deal's kind.
class FlashDealPresenterFactory {
public:
    /// Nothing for a kind that has no presenter.
    std::unique_ptr<FlashDealPresenterBase> CreatePresenter(const IFlashDeal& deal);

private:
    Container& _container = Inject();
};

/// Shows the running deal at the start of a home visit, unless a product popup has just been shown.
class FlashDealsPresenter : public Service, public IHomeLaunchTrigger {
public:
    struct Settings {
        Ref<SceneObject> buttonRoot;
        FIELDS(buttonRoot)
    };

    bool TryLaunch() override;
    HomeLaunchTriggerAttribute LaunchAttribute() const override { return {HomeLaunchPriority::FlashDeals, true}; }

private:
    void Initialize() override;
    bool TryInitializePresenter();
    void OnProductPurchased(const std::string& productId);

    const Settings& _settings = Inject();
    SignalBus& _signalBus = Inject();
    FlashDealsController& _flashDeals = Inject();
    IAnalyticsLogger& _analyticsLogger = Inject();
    StoreDataProcessor& _storeData = Inject();
    FlashDealRegistry& _registry = Inject();
    FlashDealPresenterFactory& _presenterFactory = Inject();

    std::unique_ptr<FlashDealPresenterBase> _presenter;
};

} // namespace Velkor::Home::FlashDeals
