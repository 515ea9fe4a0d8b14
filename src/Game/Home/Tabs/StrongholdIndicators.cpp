/*
 * Shows two signs of the stronghold on the home screen, an alert badge and the bricks counter. The
 * badge follows its alert service for as long as it is subscribed, while the counter is set once,
 * at initialization. The installer takes both presenters' settings from the scene and binds each
 * to its own presenter.
 */
#include "Engine/Engine.h"
#include "Game/Core/Stronghold/StrongholdAccessHandler.h"
#include "Game/Meta/Stronghold/StrongholdServices.h"
#include "Game/Widgets/Currencies/CurrencyViews.h"

namespace Velkor {

/// The badge on the stronghold's tab while something there waits for the player.
class StrongholdAlertIconPresenter : public Service {
public:
    struct Settings {
        Ref<SceneObject> upgradeAvailableIcon;
        FIELDS(upgradeAvailableIcon)
    };

private:
    void Initialize() override {
        // The handler passes the value straight on, so the icon goes off again when the alert
        // ends.
        _alerts.HasAlert().Subscribe(*this,
                                     [this](bool hasAlert) { _settings.upgradeAvailableIcon->SetActive(hasAlert); });
    }

    const Settings& _settings = Inject();
    IStrongholdAlertService& _alerts = Inject();
};

/// The bricks counter shows from the visit after the stronghold opens.
class BricksCurrencyPresenter : public Service {
public:
    struct Settings {
        Ref<BricksCurrencyView> bricksCurrencyView;
        FIELDS(bricksCurrencyView)
    };

private:
    // Reads the current value without subscribing, so a change of access during the visit leaves
    // the counter as it is.
    void Initialize() override { _settings.bricksCurrencyView->Object().SetActive(_access.CanAccess().Value()); }

    const Settings& _settings = Inject();
    StrongholdAccessHandler& _access = Inject();
};

// Each presenter has its own Settings type, and With hands it the matching member.
class StrongholdIndicatorsInstaller : public Installer {
public:
    StrongholdAlertIconPresenter::Settings alertIcon;
    BricksCurrencyPresenter::Settings bricks;
    FIELDS(alertIcon, bricks)

    void InstallBindings(Container& container) override {
        container.Bind<StrongholdAlertIconPresenter>().With(alertIcon);
        container.Bind<BricksCurrencyPresenter>().With(bricks);
    }
};

REGISTER_COMPONENT(StrongholdIndicatorsInstaller)

} // namespace Velkor
