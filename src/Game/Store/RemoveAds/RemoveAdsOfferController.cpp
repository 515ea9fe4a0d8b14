#include "Game/Core/Database/RemoveAdsDataProcessor.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Store/RemoveAds/RemoveAdsPackPopupView.h"
#include "Game/Store/VipClub/VipOfferPagePresenter.h"
#include "Game/Toolkit/Popups/IPopupPresenter.h"
#include "Game/Widgets/Pages/PageService.h"

namespace Velkor {

/// Follows an interstitial in a level with a way to be rid of them: the pack, or after a long break the VIP club.
class RemoveAdsOfferController : public Service {
public:
    struct Settings {
        /// Without it the pack is never offered.
        OptionalRef<RemoveAdsPackButton> removeAdsPackButton;
        FIELDS(removeAdsPackButton)
    };

private:
    /// How long an offer stands: its button stays, and no other offer is made.
    static constexpr uint64_t OfferLifetime = TimeUtils::Hours(4);
    static constexpr uint64_t VipOfferAge = TimeUtils::Hours(10);

    void Initialize() override {
        _signalBus.Subscribe<InterstitialAdShownSignal>(*this, [this] { OnInterstitialShown(); });
        if (!_record.Data().isActive && _settings.removeAdsPackButton &&
            OfferAge(TimeUtils::GetCurrentTime()) <= OfferLifetime)
            _settings.removeAdsPackButton->Object().SetActive(true);
    }

    /// Wraps round for an offer dated in the future, which so counts as long past.
    uint64_t OfferAge(uint64_t now) const { return now - _record.Data().offerPopupShownTime; }

    Task OnInterstitialShown() {
        const uint64_t now = TimeUtils::GetCurrentTime();
        if (_record.Data().offerPopupShownTime != 0 && OfferAge(now) > VipOfferAge) {
            _vipOfferPage.Present();
            RestartClock(now);
        } else if (OfferAge(now) >= OfferLifetime) {
            co_await Delay(0.33f);
            if (!_settings.removeAdsPackButton)
                co_return;
            _settings.removeAdsPackButton->Object().SetActive(true);
            _popupPresenter.ShowPopup(RemoveAdsPackPopupView::ResourcePath);
            RestartClock(now);
        }
    }

    void RestartClock(uint64_t now) {
        _record.Data().offerPopupShownTime = now;
        _record.Process();
    }

    SignalBus& _signalBus = Inject();
    IPopupPresenter& _popupPresenter = Inject();
    const Settings& _settings = Inject();
    RemoveAdsDataProcessor& _record = Inject();
    VipOfferPagePresenter& _vipOfferPage = Inject();
};

/// What a level needs to make those offers.
class RemoveAdsOfferInstaller : public Installer {
public:
    Ref<SceneObject> extraPagesRoot;
    RemoveAdsOfferController::Settings removeAdsOfferSettings;
    FIELDS(extraPagesRoot, removeAdsOfferSettings)

    void InstallBindings(Container& container) override {
        container.Bind<PageService>().As<IPagePresenter>().With(extraPagesRoot).Eager();
        container.Bind<RemoveAdsOfferController>().With(removeAdsOfferSettings);
        container.Bind<VipBoughtPresenter>();
        container.Bind<VipOfferPagePresenter>();
    }
};

REGISTER_COMPONENT(RemoveAdsOfferInstaller)

} // namespace Velkor
