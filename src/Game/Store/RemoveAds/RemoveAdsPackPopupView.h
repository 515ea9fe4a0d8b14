#pragma once

#include "Engine/UI/UI.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Popups/PopupView.h"

namespace Velkor {

class IAlertPresenter;
class IAudioService;
class IGracePeriod;
class IPopupPresenter;
class IPurchasable;
class IRemoveAds;
class PurchasableController;

/// The remove-ads pack as a popup over a level. It closes with the purchase, however that ends.
class RemoveAdsPackPopupView : public PopupView {
public:
    static constexpr const char* ResourcePath = "Popups/RemoveAdsPackPopup";

    struct Settings {
        Ref<Label> blobsLabel, goldLabel, costLabel;
        Ref<Button> purchaseButton;
        FIELDS(blobsLabel, goldLabel, costLabel, purchaseButton)
    };

    Settings settings;
    FIELDS_WITH_BASE(PopupView, settings)

    void Show() override;

private:
    void HandleCreated() override;
    IPurchasable& Pack() const;
    void Purchase();

    Injected<PurchasableController> _products{this};
    Injected<IAlertPresenter> _alertPresenter{this};
    Injected<IAudioService> _audioService{this};
};

/// Opens the popup. It stays away while there are no ads to remove.
class RemoveAdsPackButton : public CommonButton {
    void HandleStarted() override;
    void OnClick() override;

    Injected<IRemoveAds> _removeAds{this};
    Injected<IGracePeriod> _gracePeriod{this};
    Injected<SignalBus> _signalBus{this};
    Injected<IPopupPresenter> _popupPresenter{this};
};

} // namespace Velkor
