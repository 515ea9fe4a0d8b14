/*
 * Leads a new player through two taps in a fixed order, first the trap button and then the enemy
 * button. Each tap goes through AskForTap, which focuses the overlay on one button, waits for its
 * click and lets go. Completion is saved after the second tap.
 */
#include "Engine/Scene/InstallerOf.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Widgets/TutorialSystem/TutorialFlow.h"

namespace Velkor {

/// The first two taps of a new game: a trap, and enemies to walk into it.
class TrapTutorial final : public TutorialFlow {
public:
    struct Settings {
        Ref<CommonButton> addTrapButton;
        Ref<CommonButton> enemyButton;
        FIELDS(addTrapButton, enemyButton)
    };

    void Initialize() override {
        const Database::LevelData& level = _levelDataProcessor.Data();
        // All four conditions must hold. A save with a trap or enemies already bought gets no
        // lesson, even if the lesson was never completed, and neither does one past level 1.
        if (!_tutorialDataProcessor.Data().trapTutorialComplete && level.trapLevel <= 0 && level.enemiesLevel <= 0 &&
            level.currentLevel <= 1)
            RunSteps(Run());
    }

private:
    Task Run() {
        _signalBus.Fire(TutorialStartSignal{"TrapTutorial"});
        _overlay.SetInfoLabelPosition(-200);
        co_await AskForTap(_settings.addTrapButton, "TAP TO PLACE TRAP");

        // Touch must come back on before the next request, or its tap could not be made.
        _overlay.ToggleTouch(false);
        co_await Delay(1.5f);
        _overlay.ToggleTouch(true);

        co_await AskForTap(_settings.enemyButton, "TAP TO ADD ENEMIES");
        _tutorialDataProcessor.CompleteTrapTutorial();
        _tutorialDataProcessor.Process();
    }

    Task AskForTap(Ref<CommonButton> button, const char* text) {
        _overlay.FocusOnItem(button, {35, 15});
        _overlay.SetInfoLabel(text);
        // The focus is held until the click, and cancelled before the next step sets its own.
        co_await button->WaitForClickAsync();
        _overlay.CancelFocus();
    }

    const Settings& _settings = Inject();
    TutorialDataProcessor& _tutorialDataProcessor = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    SignalBus& _signalBus = Inject();
};

using TrapTutorialInstaller = InstallerOf<TrapTutorial, ITutorial>;
REGISTER_COMPONENT(TrapTutorialInstaller)

} // namespace Velkor
