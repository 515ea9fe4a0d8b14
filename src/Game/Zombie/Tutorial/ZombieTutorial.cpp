/*
 * Fires the signal that starts the game: at once when the saved data marks the tutorial complete,
 * otherwise after four texts that each wait for a click. Run holds the steps, while Teach runs
 * them through the base flow, clears the overlay and starts the game whether or not they finished.
 * Only a finished run is saved as complete.
 */
#include "Engine/Scene/InstallerOf.h"
#include "Engine/UI/Image.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Widgets/TutorialSystem/TutorialFlow.h"

namespace Velkor::ZombieOutbreak {

/// Walks a first-time player through the base, the threat and the upgrades. The waves wait for it, so they start
/// however it ends, even when it has to give up on a step.
class ZombieTutorial final : public TutorialFlow {
public:
    struct Settings {
        Ref<Image> hpBar;
        Ref<Image> threatLevel;
        Ref<Image> upgradeButtons;
        /// Its y places the first text.
        Vec2 textPosition;
        FIELDS(hpBar, threatLevel, upgradeButtons, textPosition)
    };

    void Initialize() override {
        if (_tutorialDataProcessor.Data().zombieTutorialComplete)
            return StartGame();
        Teach();
    }

private:
    Task Teach() {
        // False when the steps were cut short; everything down to StartGame happens in both cases.
        const bool finished = co_await RunSteps(Run());
        // Run can stop at any step and never undoes its own button or highlight, so both are
        // cleared here.
        _overlay.ToggleActionButton(false);
        _overlay.CancelFocus();
        StartGame();
        // An unfinished run leaves the flag unset, so Initialize will teach again next time.
        if (!finished)
            co_return;
        _tutorialDataProcessor.CompleteZombieTutorial();
        _tutorialDataProcessor.Process();
    }

    Task Run() {
        _overlay.SetInfoLabelPosition(_settings.textPosition.y);
        _overlay.SetInfoLabel("Defend your base against incoming zombie waves!");
        // Turned on once, the button serves all four waits.
        _overlay.ToggleActionButton(true);
        co_await _overlay.OnActionButtonClickAsync();

        // Each later step moves the highlight to its own item without cancelling the previous one;
        // Teach cancels the last.
        _overlay.HighlightItem(_settings.hpBar);
        _overlay.SetInfoLabelPosition(-50);
        _overlay.SetInfoLabel("This is your base's health meter. Upgrade it to withstand zombie attacks longer!");
        co_await _overlay.OnActionButtonClickAsync();

        _overlay.SetInfoLabelPosition(100);
        _overlay.HighlightItem(_settings.threatLevel);
        _overlay.SetInfoLabel("The threat level shows how many zombies are approaching!");
        co_await _overlay.OnActionButtonClickAsync();

        _overlay.SetInfoLabelPosition(-150);
        _overlay.HighlightItem(_settings.upgradeButtons);
        _overlay.SetInfoLabel("Use the upgrades to strengthen your defenses!");
        co_await _overlay.OnActionButtonClickAsync();
    }

    void StartGame() { _signalBus.Fire(GameStartedSignal{}); }

    const Settings& _settings = Inject();
    TutorialDataProcessor& _tutorialDataProcessor = Inject();
    SignalBus& _signalBus = Inject();
};

using ZombieTutorialInstaller = InstallerOf<ZombieTutorial, ITutorial>;
REGISTER_COMPONENT(ZombieTutorialInstaller)

} // namespace Velkor::ZombieOutbreak
