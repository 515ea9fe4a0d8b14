#pragma once

#include "Engine/UI/UI.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Widgets/TutorialSystem/TutorialFlow.h"

namespace Velkor {

class BricksCurrency;
class IBricksBonus;
class IStrongholdEnemySpawner;
class IUiElementRegistry;
class StrongholdBuildings;
class StrongholdCamera;
class StrongholdCanvas;
class TutorialDataProcessor;

/// One panel of the introduction, which pops in on its turn.
class StrongholdTutorialInfoGroupView : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    /// It fades in over `fadeInSeconds` while it grows from `popFrom` over `popSeconds`, and fades out over
    /// `fadeOutSeconds` while it shrinks away over `shrinkSeconds`.
    float fadeInSeconds = 0, popFrom = 0, popSeconds = 0, fadeOutSeconds = 0, shrinkSeconds = 0;
    FIELDS(canvasGroup, fadeInSeconds, popFrom, popSeconds, fadeOutSeconds, shrinkSeconds)

    void Show(float delay);
    Task ShowAsync(float delay);
    void Hide();
};

/// The screen of panels that a new stronghold player reads before the walk.
class StrongholdTutorialInfoView : public Component {
public:
    Ref<SceneObject> canvasObject;
    Ref<SceneObject> titleView;
    Ref<CommonButton> continueButton;
    float continueButtonShowDelay = 10;
    float initialInfoDelay = 0.5f;
    float delayBetweenInfos = 1;
    std::vector<Ref<StrongholdTutorialInfoGroupView>> groupViews;
    /// The title unfolds and folds over `titleSeconds`, the button grows over `continueGrowSeconds`, and the screen
    /// goes `closeSeconds` after the click.
    float titleSeconds = 0, continueGrowSeconds = 0, closeSeconds = 0;
    FIELDS(canvasObject, titleView, continueButton, continueButtonShowDelay, initialInfoDelay, delayBetweenInfos,
           groupViews, titleSeconds, continueGrowSeconds, closeSeconds)

    const Event<>& OnContinueClick() const { return continueButton->OnClickEvent; }
    void Show();
    void Hide();

private:
    void HandleCreated() override;
    Task DeactivateLater();
};

/// The first visit's walk through the town hall and the bank. It is done for good once the bank stands; leaving before
/// that starts it again at the next visit.
class StrongholdTutorial : public TutorialFlow {
public:
    struct Settings {
        /// The drawers fill the lower half, so the overlay's button goes this far above its text.
        float actionButtonAboveLabel = 0;
        /// How long the walk looks for the bank's build chip before it lets the player go.
        float buildChipTimeout = 0;
        FIELDS(actionButtonAboveLabel, buildChipTimeout)
    };

    void Initialize() override;

private:
    void OnStrongholdInfoTutorialComplete();
    Task StartTutorialFlow();
    Task Walk();
    Task TeachLoot();
    void CompleteTutorial();
    void PlaceInfoLabel(float y);
    /// Lets go of the screen before the walk's end.
    void Release();
    Vec2 ScreenPositionOf(const class BuildingFacade& building) const;
    /// Lights `where` (and puts the hand on it) until `until` ends, following it each frame, so that both stay on
    /// what they ask for as the window changes size.
    Task LightUntil(std::function<Vec2()> where, bool withHand, Task until);
    template <class T>
    TaskOf<T*> WaitForUiElement(std::string id, float timeoutSeconds);

    const Settings& _settings = Inject();
    TutorialDataProcessor& _tutorialData = Inject();
    IUiElementRegistry& _registry = Inject();
    StrongholdBuildings& _buildings = Inject();
    StrongholdCamera& _camera = Inject();
    BricksCurrency& _bricks = Inject();
    Ref<StrongholdTutorialInfoView> _infoView = Inject();
    Ref<StrongholdCanvas> _canvas = Inject();
    IStrongholdEnemySpawner& _enemySpawner = Inject();
    IBricksBonus& _bricksBonus = Inject();
    /// The tax's duration before the walk shortened it.
    int _bankActionDuration = 0;
    std::string _buildChipId;
};

} // namespace Velkor
