/*
 * Shows a VIP member the day's tickets as one step of the home launch, and binds the club's
 * presenters. TryLaunch returns false to pass, or opens the page and returns true; the step then
 * ends in Claim, which credits the tickets, saves the next time and raises OnHomeLaunchComplete.
 * CanShow reads the saved nextSkipsTime at each visit, so closing the game without claiming loses
 * nothing.
 */
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Database/VipDataProcessor.h"
#include "Game/Core/Home/IHomeLaunchTrigger.h"
#include "Game/Core/Utils/ScreenUtils.h"
#include "Game/Core/Vip/VipMembership.h"
#include "Game/Home/Cards/VipDoubleTubeCard.h"
#include "Game/Store/VipClub/VipOfferPagePresenter.h"
#include "Game/Store/VipClub/VipViews.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"
#include "Game/Toolkit/VFX/ParticleAttraction.h"
#include "Game/Widgets/Pages/PageService.h"

namespace Velkor {

/// Offers a member the day's skip-ads tickets at every visit until they are claimed.
class VipDailySkipsPresenter : public Service, public IHomeLaunchTrigger {
public:
    HomeLaunchTriggerAttribute LaunchAttribute() const override { return {HomeLaunchPriority::VipDailyReward}; }

    bool TryLaunch() override {
        if (!CanShow())
            return false;
        _audioService.Play(GameAudio::VIP::VIPDailySkips);
        // The page is requested once and then kept, so Claim is subscribed once. Subscribing again
        // at each launch would credit the tickets once per subscription.
        if (!_view) {
            _view = _pagePresenter.ShowPage<VipDailySkipsView>("VIPSkipsRewardPage");
            _view->claimButton->OnClick.Subscribe(*this, &VipDailySkipsPresenter::Claim);
        }
        _view->qtyLabel->SetText(fmt::format("x{}", DailyTickets));
        _view->Show();
        return true;
    }

private:
    static constexpr int DailyTickets = 5;

    bool CanShow() const {
        // The gift is due from the exact moment of nextSkipsTime on. Without an active membership
        // it is held back, but the stored time is not touched.
        return _membership.IsActive() && TimeUtils::GetCurrentTime() >= _vipDataProcessor.Data().nextSkipsTime;
    }

    void Claim() {
        _skipAds.AddSkipAds(DailyTickets);
        _skipAdsParticle.SetMinusAmount(DailyTickets);
        _skipAdsParticle.EmitParticles(ScreenUtils::GetCenterPosition(), DailyTickets);
        // Must come before Process, so that the saved data carries the new time along with the
        // claim.
        _vipDataProcessor.PostponeNextSkips();
        _vipDataProcessor.Process();
        _view->Hide();
        // Raised only here, so a launch that returned true is not reported complete until the
        // player claims.
        OnHomeLaunchComplete.Raise();
    }

    SkipAdsCurrencyParticle& _skipAdsParticle = Inject();
    SkipAdsCurrencyController& _skipAds = Inject();
    VipDataProcessor& _vipDataProcessor = Inject();
    IPagePresenter& _pagePresenter = Inject();
    VipMembership& _membership = Inject();
    IAudioService& _audioService = Inject();
    Ref<VipDailySkipsView> _view;
};

/// The tickets fly with the store's particles. The deck page's members' tube sells the club too, so it is bound here.
class VipViewInstaller : public Installer {
public:
    Ref<VipDoubleTubeCardView> vipDoubleTubeCardView;
    FIELDS(vipDoubleTubeCardView)

    void InstallBindings(Container& container) override {
        container.Bind<VipBoughtPresenter>();
        container.Bind<VipDailySkipsPresenter>().As<IHomeLaunchTrigger>();
        container.Bind<VipOfferPagePresenter>();
        container.Bind<VipDoubleTubeCardPresenter>().With(vipDoubleTubeCardView);
    }
};

REGISTER_COMPONENT(VipDailySkipsView)
REGISTER_COMPONENT(VipViewInstaller)

} // namespace Velkor
