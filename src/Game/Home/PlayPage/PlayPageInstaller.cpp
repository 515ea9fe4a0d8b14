/*
 * Binds the services of the play page and holds its two small button presenters.
 * `HomeLevelController` is the state that the stage info, the navigator and the level model share:
 * the navigator changes the stage through it, and the other two show what it raises. The buttons
 * do not depend on it.
 */
#include "Engine/UI/Label.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Vip/VipMembership.h"
#include "Game/Home/PlayPage/HomeLevelController.h"
#include "Game/Home/PlayPage/LevelVanityPresenter.h"
#include "Game/Home/PlayPage/StageInfoPresenter.h"
#include "Game/Home/PlayPage/StageNavigatorPresenter.h"
#include "Game/Store/FortuneWheel/FortuneWheelManager.h"
#include "Game/Store/VipClub/VipOfferPagePresenter.h"

namespace Velkor {

// Offers the VIP club to players who are not members, and takes the button away once they are.
class PlayPageVipButtonPresenter : public Service {
public:
    struct Settings {
        Ref<Button> vipButton;
        FIELDS(vipButton)
    };

private:
    void Initialize() override {
        _settings.vipButton->OnClick.Subscribe(*this, [this] { _offerPage.Present(); });
        // Any purchase may have brought the membership, so each one asks again rather than look at
        // the product.
        _signalBus.Subscribe<ProductPurchasedSignal>(*this, &PlayPageVipButtonPresenter::HideForMembers);
        HideForMembers();
    }

    // Works both ways: the button also comes back if the next check finds that the membership has
    // ended.
    void HideForMembers() { _settings.vipButton->Object().SetActive(!_membership.IsActive()); }

    const Settings& _settings = Inject();
    IMembership& _membership = Inject();
    VipOfferPagePresenter& _offerPage = Inject();
    SignalBus& _signalBus = Inject();
};

/// While spins are left today, opens the wheel and says how many.
class FortuneWheelButtonPresenter : public Service {
public:
    struct Settings {
        Ref<Button> fortuneWheelButton;
        Ref<Label> chancesLeftLabel;
        FIELDS(fortuneWheelButton, chancesLeftLabel)
    };

private:
    void Initialize() override {
        const bool canSpin = _manager.CanSpinWheel();
        _settings.fortuneWheelButton->Object().SetActive(canSpin);
        // Spins are looked up only here, so the label and the button keep to that answer for as
        // long as the presenter lives. Without spins the button stays hidden and gets no click
        // handler.
        if (!canSpin)
            return;
        _settings.chancesLeftLabel->SetText(std::to_string(_manager.SpinsLeft()));
        _settings.fortuneWheelButton->OnClick.Subscribe(*this,
                                                        [this] { _sceneLoader.LoadScene(GameScene::FortuneWheel); });
    }

    const Settings& _settings = Inject();
    FortuneWheel::FortuneWheelManager& _manager = Inject();
    ISceneLoader& _sceneLoader = Inject();
};

class PlayPageInstaller : public Installer {
public:
    Ref<StageInfoView> stageInfoView;
    StageNavigatorPresenter::Settings navigatorSettings;
    LevelVanityPresenter::Settings vanitySettings;
    FortuneWheelButtonPresenter::Settings fortuneWheelButtonSettings;
    PlayPageVipButtonPresenter::Settings vipButtonSettings;
    FIELDS(stageInfoView, navigatorSettings, vanitySettings, fortuneWheelButtonSettings, vipButtonSettings)

    void InstallBindings(Container& container) override {
        container.Bind<HomeLevelController>();
        container.Bind<StageInfoPresenter>().With(stageInfoView);
        container.Bind<StageNavigatorPresenter>().With(navigatorSettings);
        container.Bind<LevelVanityPresenter>().With(vanitySettings);
        container.Bind<FortuneWheelButtonPresenter>().With(fortuneWheelButtonSettings);
        container.Bind<PlayPageVipButtonPresenter>().With(vipButtonSettings);
    }
};

REGISTER_COMPONENT(PlayPageInstaller)

} // namespace Velkor
