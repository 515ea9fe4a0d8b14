/*
 * Turns clicks on the home screen's bottom bar into changes of one shared current tab, and shows
 * that tab on the buttons and the sliding highlight. The presenter and the highlight subscribe to
 * the tab separately and do not call each other, so a change made elsewhere moves the bar just as
 * a click does. The store's button and the plus buttons go through one opener, which holds both
 * back until purchasing is ready. The codex button leaves the tab as it is, and the play button
 * changes it only when another page is open.
 */
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Stronghold/StrongholdAccessHandler.h"
#include "Game/Home/LevelStarter.h"
#include "Game/Home/Tabs/TabButtons.h"
#include "Game/Home/Tabs/TabsController.h"
#include "Game/Meta/Stronghold/StrongholdLoader.h"
#include "Game/Services/Analytics/EventLoggers.h"
#include "Game/Services/Purchasing/IPurchaser.h"
#include "Game/Toolkit/Popups/IAlertPresenter.h"
#include "Game/Toolkit/Popups/IToastPresenter.h"

namespace Velkor {

/// Marks the bottom bar.
class TabsView : public Component {};

/// The highlight that slides behind the selected button. For a tab that has no place, such as the season's page, it
/// stays where it is and fades out, since it would peek out above the play button there.
class TabSelectedView : public Component {
public:
    struct Settings {
        // One entry for each tab the highlight can rest on. A tab left out makes it fade, and if a
        // tab is listed twice the first entry wins.
        std::vector<TabObject> tabTransforms;
        float tweenDuration = 0.5f;
        Ease tweenEase = Ease::InOutSine;
        FIELDS(tabTransforms, tweenDuration, tweenEase)
    };

    Settings settings;
    FIELDS(settings)

private:
    void HandleCreated() override { _tabsController->CurrentTab.Subscribe(*this, &TabSelectedView::SlideTo); }

    void SlideTo(TabPage tab) {
        const auto place = std::ranges::find(settings.tabTransforms, tab, &TabObject::tab);
        const bool placed = place != settings.tabTransforms.end();
        // The image is optional: without one the highlight still slides but does not fade.
        if (auto* image = Object().GetComponent<Image>())
            Tween::Alpha(Ref<Graphic>(image), placed ? 1.0f : 0.0f, settings.tweenDuration, settings.tweenEase);
        // With no entry for the tab, `place` is the end iterator and must not be read. The
        // position then stays as it was, so the next listed tab makes the highlight slide from its
        // last place while it fades back in.
        if (placed)
            Tween::AnchoredPositionX(Object(), place->target->AnchoredPosition().x, settings.tweenDuration,
                                     settings.tweenEase);
    }

    Injected<TabsController> _tabsController{this};
};

/// Every way into the store, which stays shut while the store's service is not ready.
class StoreTabOpener {
public:
    void Open() {
        // Asked anew at each click, so a store that becomes ready later opens on the next try. The
        // early return comes before the sound and the tab change, which leaves the player on the
        // page they were on.
        if (!_purchasingManager.Initialized()) {
            _alertPresenter.ShowAlert("ERROR", "Failed to load store, please try again later.");
            return;
        }
        _audioService.Play(GameAudio::UI::ShopEnter);
        _tabs.ChangeTab(TabPage::Store);
    }

private:
    TabsController& _tabs = Inject();
    IPurchasingManager& _purchasingManager = Inject();
    IAlertPresenter& _alertPresenter = Inject();
    IAudioService& _audioService = Inject();
};

class TabsPresenter : public Service {
public:
    struct Settings {
        Ref<TabButtonBase> storeTabButton, upgradeTabButton, playTabButton, deckTabButton, codexTabButton;
        // `{0}` takes the unlock stage: for stage 12 the toast reads "Reach Stage 12 to unlock!".
        std::string lockedCodexMessage = "Reach Stage {0} to unlock!";
        float lockedCodexSeconds = 1;
        FIELDS(storeTabButton, upgradeTabButton, playTabButton, deckTabButton, codexTabButton, lockedCodexMessage,
               lockedCodexSeconds)
    };

private:
    void Initialize() override {
        // The deck button's lock look is set just once, here, while the codex button's follows the
        // access value below.
        _settings.deckTabButton->ToggleLock(false);
        _settings.storeTabButton->OnClickEvent.Subscribe(*this, [this] { _storeOpener.Open(); });
        _settings.playTabButton->OnClickEvent.Subscribe(*this, &TabsPresenter::OnPlayClick);
        _settings.upgradeTabButton->OnClickEvent.Subscribe(*this, [this] { _tabs.ChangeTab(TabPage::Upgrades); });
        _settings.deckTabButton->OnClickEvent.Subscribe(*this, [this] { _tabs.ChangeTab(TabPage::Equipment); });
        _settings.codexTabButton->OnClickEvent.Subscribe(*this, &TabsPresenter::OnCodexClick);
        _strongholdAccess.CanAccess().Subscribe(
            *this, [this](bool canAccess) { _settings.codexTabButton->ToggleLock(!canAccess); });
        _tabs.CurrentTab.Subscribe(*this, &TabsPresenter::ShowSelection);
    }

    // Tells all five buttons, but those whose state stays the same ignore the call. From Play to
    // Store, the store button expands, the play button collapses and the other three do nothing.
    void ShowSelection(TabPage tab) {
        _settings.storeTabButton->SetView(tab == TabPage::Store);
        _settings.upgradeTabButton->SetView(tab == TabPage::Upgrades);
        _settings.playTabButton->SetView(tab == TabPage::Play);
        _settings.deckTabButton->SetView(tab == TabPage::Equipment);
        _settings.codexTabButton->SetView(tab == TabPage::Codex);
    }

    /// The stronghold is a scene of its own: the tab does not change.
    void OnCodexClick() {
        // Checked here as well, since the lock on the button is a look and does not stop the
        // click.
        if (_strongholdAccess.CanAccess().Value())
            _strongholdLoader.EnterStronghold();
        else
            _toasts.ShowMessage(FormatText(_settings.lockedCodexMessage, _strongholdAccess.UnlockStage()),
                                _settings.lockedCodexSeconds);
    }

    // One button does two jobs. From the store, the first click brings up the play page and logs
    // the event; a second click finds that page open and starts the level without logging it.
    void OnPlayClick() {
        if (_tabs.CompareTab(TabPage::Play)) {
            _levelStarter.PlayLevel();
            return;
        }
        _tabs.ChangeTab(TabPage::Play);
        _eventsLogger.LogEvent("home_play_clicked");
    }

    const Settings& _settings = Inject();
    TabsController& _tabs = Inject();
    LevelStarter& _levelStarter = Inject();
    IGameEventLogger& _eventsLogger = Inject();
    StoreTabOpener& _storeOpener = Inject();
    StrongholdAccessHandler& _strongholdAccess = Inject();
    StrongholdLoader& _strongholdLoader = Inject();
    IToastPresenter& _toasts = Inject();
};

/// The plus beside a currency, which opens the store to buy more.
class CurrencyAddButton : public CommonButton {
    void OnClick() override { _storeOpener->Open(); }

    Injected<StoreTabOpener> _storeOpener{this};
};

// Binds the controller, the opener and the presenter together, since the last two both take the
// controller by injection.
class TabsInstaller : public Installer {
public:
    TabsPresenter::Settings settings;
    FIELDS(settings)

    void InstallBindings(Container& container) override {
        container.Bind<TabsController>();
        container.Bind<StoreTabOpener>();
        container.Bind<TabsPresenter>().With(settings);
    }
};

REGISTER_COMPONENT(TabsView)
REGISTER_COMPONENT(TabSelectedView)
REGISTER_COMPONENT(TabsInstaller)
REGISTER_COMPONENT(CurrencyAddButton)

} // namespace Velkor
