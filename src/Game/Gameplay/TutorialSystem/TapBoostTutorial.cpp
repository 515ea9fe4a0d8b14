/*
 * Waits for the enemy level and a short delay, fades in a pulsing cursor, and fades it out again
 * after the player has tapped for speed. Completion is saved, and an object that starts with it
 * already saved destroys itself instead of running.
 */
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Gameplay/InputSystem/InputManager.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"
#include "Game/Widgets/TutorialSystem/TutorialFlow.h"

namespace Velkor {

/// Once there is a crowd, shows that a tap on the field hurries it. The game goes on underneath.
class TapBoostTutorial final : public Component, public ITutorial {
public:
    struct Settings {
        Ref<CanvasGroup> canvasGroup;
        Ref<SceneObject> cursor;
        FIELDS(canvasGroup, cursor)
    };

    Settings settings;
    FIELDS(settings)

    bool IsTutorialActive() const override { return _isTutorialActive; }

private:
    void HandleStarted() override {
        if (_tutorialDataProcessor->Data().tapBoostTutorialComplete)
            Object().Destroy();
        else
            Run();
    }

    Task Run() {
        // Level 4 is the first to pass; the hint follows 5 seconds later.
        co_await Until(*this, [this] { return _stageProperties->EnemyLevel().Value() > 3; });
        co_await Delay(5);
        _isTutorialActive = true;
        Tween::Alpha(settings.canvasGroup, 1, 0.33f);
        Tween::Scale(settings.cursor, 0.9f, 0.33f, Ease::InOutSine).From(1.0f).Cycles(Tween::Endless, CycleMode::Yoyo);
        // A tap counts only after this, so the hint is on view for at least 0.75 seconds.
        co_await Delay(0.75f);
        co_await Until(*this, [this] { return _input->IsClickingForSpeedBonus(); });
        co_await Delay(1);

        // Reached only after a tap, so a run that ends sooner is taught again.
        _tutorialDataProcessor->CompleteTapBoostTutorial();
        _tutorialDataProcessor->Process();
        Tween::Alpha(settings.canvasGroup, 0, 0.33f);
        // The cursor's pulse is endless and has to be ended by hand.
        Tween::CompleteAll(settings.cursor);
    }

    Injected<IStageProperties> _stageProperties{this};
    Injected<TutorialDataProcessor> _tutorialDataProcessor{this};
    Injected<IClickSpeedInputHandler> _input{this};
    bool _isTutorialActive = false;
};

REGISTER_COMPONENT(TapBoostTutorial)

} // namespace Velkor
