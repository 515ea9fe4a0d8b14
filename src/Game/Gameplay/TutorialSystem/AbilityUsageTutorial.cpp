#include "Engine/Scene/InstallerOf.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/AbilitySystem/AbilityController.h"
#include "Game/Gameplay/AbilitySystem/IAbilityCaster.h"
#include "Game/Meta/CardSystem/FeatureAccess.h"
#include "Game/Services/Advertisement/IAdTimerManager.h"
#include "Game/Widgets/TutorialSystem/TutorialFlow.h"

namespace Velkor {

/// The first level with an ability: wait until it is charged, then press the button.
class AbilityUsageTutorial final : public TutorialFlow {
public:
    struct Settings {
        Ref<Button> abilityCastButton;
        FIELDS(abilityCastButton)
    };

    void Initialize() override {
        if (_featureAccess.IsFeatureUnlocked() && !_tutorialDataProcessor.Data().abilityUsageTutorialComplete &&
            !_deckDataProcessor.Data().Cards.empty() &&
            AbilityController::GetAbilityData(_deckDataProcessor.EquippedAbility()))
            Teach();
    }

private:
    Task Teach() {
        // Steps cut off before the cast would leave the ad timers paused for the rest of the level.
        if (!co_await RunSteps(Run()) && _hasPausedAdTimers)
            _adTimerManager.ToggleTimer(true);
    }

    Task Run() {
        _overlay.SetInfoLabelPosition(0);
        co_await Until(*this, [this] { return _abilityController.CurrentAbility().Value() != nullptr; });
        // Not sooner, as the news of the scene resumes them. The first cast or cancelled aim lets them run again.
        _adTimerManager.ToggleTimer(false);
        _hasPausedAdTimers = true;

        const Task charged = Until(*this, [this] { return _abilityCaster.CooldownLeft() <= 0; });
        co_await Introduce(charged);
        co_await charged;
        co_await NextFrame();
        co_await AskForCast();

        _tutorialDataProcessor.CompleteAbilityUsageTutorial();
        _tutorialDataProcessor.Process();
    }

    Task Introduce(Task charged) {
        // The button looks after itself: it refuses until it is charged.
        _overlay.HighlightItem(_settings.abilityCastButton);
        _overlay.ToggleActionButton(true);
        _overlay.SetInfoLabel("<size=32>YOU HAVE UNLOCKED AN ABILITY!<br><br>WAIT UNTIL IT IS CHARGED.");
        _overlay.SetActionButtonLabel("CONTINUE");
        co_await WhenAny(_overlay.OnActionButtonClickAsync(), charged);
        _overlay.CancelFocus();
        _overlay.ToggleActionButton(false);
    }

    Task AskForCast() {
        _overlay.FocusOnItem(_settings.abilityCastButton);
        _overlay.SetInfoLabel("<size=40>THE ABILITY IS CHARGED!<br><br>PRESS THE BUTTON TO CAST THE ABILITY");
        // A press need not become a click: an instant cast locks the button, and an aiming finger slides off it.
        co_await WhenAny(_settings.abilityCastButton->OnClick.Next(), _signalBus.Next<AbilityActivatedSignal>(),
                         _signalBus.Next<AbilityCastStartedSignal>());
        _overlay.CancelFocus();
    }

    const Settings& _settings = Inject();
    IAdTimerManager& _adTimerManager = Inject();
    TutorialDataProcessor& _tutorialDataProcessor = Inject();
    AbilityFeatureAccessHandler& _featureAccess = Inject();
    DeckDataProcessor& _deckDataProcessor = Inject();
    IAbilityCaster& _abilityCaster = Inject();
    AbilityController& _abilityController = Inject();
    SignalBus& _signalBus = Inject();
    bool _hasPausedAdTimers = false;
};

using AbilityUsageTutorialInstaller = InstallerOf<AbilityUsageTutorial, ITutorial>;
REGISTER_COMPONENT(AbilityUsageTutorialInstaller)

} // namespace Velkor
