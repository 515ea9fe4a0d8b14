#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Vip/VipMembership.h"
#include "Game/Home/PlayPage/HomeLevelController.h"
#include "Game/Home/PlayPage/LevelVanityPresenter.h"
#include "Game/Home/PlayPage/StageInfoPresenter.h"
#include "Game/Home/PlayPage/StageNavigatorPresenter.h"
#include "Game/Store/VipClub/VipOfferPagePresenter.h"

namespace Velkor {

class PlayPageVipButtonPresenter : public Service {
public:
    struct Settings {
        Ref<Button> vipButton;
        FIELDS(vipButton)
    };

private:
    void Initialize() override {
        _settings.vipButton->OnClick.Subscribe(*this, [this] { _offerPage.Present(); });
        _signalBus.Subscribe<ProductPurchasedSignal>(*this, &PlayPageVipButtonPresenter::HideForMembers);
        HideForMembers();
    }

    void HideForMembers() { _settings.vipButton->Object().SetActive(!_membership.IsActive()); }

    const Settings& _settings = Inject();
    IMembership& _membership = Inject();
    VipOfferPagePresenter& _offerPage = Inject();
    SignalBus& _signalBus = Inject();
};

class PlayPageInstaller : public Installer {
public:
    Ref<StageInfoView> stageInfoView;
    StageNavigatorPresenter::Settings navigatorSettings;
    LevelVanityPresenter::Settings vanitySettings;
    PlayPageVipButtonPresenter::Settings vipButtonSettings;
    FIELDS(stageInfoView, navigatorSettings, vanitySettings, vipButtonSettings)

    void InstallBindings(Container& container) override {
        container.Bind<HomeLevelController>();
        container.Bind<StageInfoPresenter>().With(stageInfoView);
        container.Bind<StageNavigatorPresenter>().With(navigatorSettings);
        container.Bind<LevelVanityPresenter>().With(vanitySettings);
        container.Bind<PlayPageVipButtonPresenter>().With(vipButtonSettings);
    }
};

REGISTER_COMPONENT(PlayPageInstaller)

} // namespace Velkor
