/*
 * Binds local implementations of ads, billing, the network check and the store review to the
 * interfaces that the game asks for. The scene supplies the settings and views through the
 * installer's fields, and `InstallBindings` hands them to the services as arguments. The ping and
 * the review need nothing from the scene and are written out here, as coroutines that answer
 * without a real service unless a ping has an address to ask.
 */
#include "Platform/LaunchOptions.h"
#include "Platform/Local/Ads/LocalAdMediation.h"
#include "Platform/Local/Ads/LocalAudioAds.h"
#include "Platform/Local/Ads/TestAdView.h"
#include "Platform/Local/Billing/BillingSheetView.h"
#include "Platform/Local/Billing/LocalBilling.h"
#include "Platform/Local/LocalServiceLog.h"
#include "Platform/Ping.h"
#include "Platform/StoreReview.h"

namespace Velkor {

namespace {

/// Answers by itself unless it is given an address, so that a machine without a network plays.
class LocalPing : public Service, public IPing {
    TaskOf<HttpResponse> Ping(std::string url, float timeoutSeconds) override {
        // A real request goes out only when the switch is on and there is an address; its own
        // result, good or bad, is the answer.
        if (_switches.online && !url.empty())
            co_return co_await Http::Get(url, {.timeoutSeconds = timeoutSeconds});

        // Waiting a frame keeps the promise of `IPing` that the answer comes in a later frame,
        // never inside the call.
        co_await NextFrame();
        // The switch is read again after the wait, so turning it off during that frame still gives
        // the error.
        co_return _switches.online ? HttpResponse{.status = 200} : HttpResponse{.error = "The network is switched off"};
    }

    const StandInSwitches& _switches = Inject();
};

class LocalStoreReview : public Service, public IStoreReview {
    TaskOf<ReviewFlowInfo> RequestReviewFlow() override {
        _log.Write("review", "flow requested");
        co_await NextFrame();
        // The default info carries `ReviewError::None` and an empty token, so a caller goes on to
        // launch the flow.
        co_return ReviewFlowInfo{};
    }

    TaskOf<ReviewError> LaunchReviewFlow(ReviewFlowInfo) override {
        _log.Write("review", "flow launched");
        co_await NextFrame();
        co_return ReviewError::None;
    }

    LocalServiceLog& _log = Inject();
};

} // namespace

/// The local ends of the services that a player meets: ads, the store and the network.
class StandInsInstaller : public Installer {
public:
    LocalAdMediation::Settings ads;
    LocalAudioAds::Settings audioAds;
    Ref<TestAdView> testAd;
    Ref<StandInSheet> consentForm;
    Ref<RectTransform> banner;
    Ref<BillingSheetView> billingSheet;
    FIELDS(ads, audioAds, testAd, consentForm, banner, billingSheet)

    void InstallBindings(Container& container) override {
        container.Bind<LocalAdMediation>().As<IAdMediation>().With(ads, testAd, consentForm, banner);
        container.Bind<LocalAudioAds>().As<IAudioAds>().With(audioAds);
        container.Bind<LocalBilling>().As<IBilling>().With(billingSheet);
        container.Bind<LocalPing>().As<IPing>();
        container.Bind<LocalStoreReview>().As<IStoreReview>();
    }
};

REGISTER_COMPONENT(StandInsInstaller)

} // namespace Velkor
