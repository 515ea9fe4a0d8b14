/*
 * Shows an introduction screen on the first visit and then leads the player step by step through
 * collecting loot, building the bank and running a first tax. Continuing from the introduction
 * starts one long coroutine, which alternates between setting up the overlay and waiting for the
 * player's tap or a building's event. Touch is switched off during the pauses and on again where a
 * tap is expected. Completion is recorded in the middle of the walk, at the bank step, so the
 * later steps are not needed for it. When the walk ends, the overlay is released in one place.
 */
#include "Game/Stronghold/Tutorial/StrongholdTutorial.h"

#include "Engine/Engine.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Stronghold/BuildingType.h"
#include "Game/Stronghold/BricksBonus/BricksBonus.h"
#include "Game/Stronghold/StrongholdBuildings.h"
#include "Game/Stronghold/TownHall/TownHall.h"
#include "Game/Stronghold/UI/StrongholdShell.h"
#include "Game/Stronghold/World/Ambience.h"
#include "Game/Toolkit/Buttons/StyledButton.h"
#include "Game/Toolkit/Registry/IUiElementRegistry.h"
#include "Game/Toolkit/Registry/UiElementIds.h"
#include "Game/Widgets/TutorialSystem/UISpotlight.h"

namespace Velkor {

namespace {

/// The loot that the walk wants to be there to collect.
constexpr int LeastLoot = 10;
/// The construction's own focus and touch block run meanwhile.
constexpr float ConstructionPause = 4.5f;
/// Between the town hall's details and the bank's build button.
constexpr float BeforeConstructionPause = 1.5f;
/// The first tax takes this long, in seconds.
constexpr int ShortTaxSeconds = 3;

} // namespace

// Starts the animation and returns without waiting for it, so that several panels can run their
// delays side by side.
void StrongholdTutorialInfoGroupView::Show(float delay) {
    ShowAsync(delay);
}

Task StrongholdTutorialInfoGroupView::ShowAsync(float delay) {
    // The panel is shrunk to nothing and hidden before the delay, so it stays unseen until its
    // turn.
    Object().SetLocalScale(0.0f);
    CanvasGroupExtensions::Hide(canvasGroup);
    co_await Delay(delay);
    CanvasGroupExtensions::ShowAnimated(canvasGroup, fadeInSeconds);
    // The scale jumps to the starting size only now, after the wait, and the tween grows it from
    // there to 1.
    Object().SetLocalScale(popFrom);
    co_await Tween::Scale(Object(), 1, popSeconds, Ease::OutBack);
}

void StrongholdTutorialInfoGroupView::Hide() {
    CanvasGroupExtensions::HideAnimated(canvasGroup, fadeOutSeconds);
    Tween::Scale(Object(), 0, shrinkSeconds, Ease::InBack);
}

void StrongholdTutorialInfoView::HandleCreated() {
    // A click hides the screen first, then reaches the tutorial.
    continueButton->OnClickEvent.Subscribe(*this, &StrongholdTutorialInfoView::Hide);
}

void StrongholdTutorialInfoView::Show() {
    canvasObject->SetActive(true);
    continueButton->Object().SetActive(true);
    // Only the height starts at zero, so the title unfolds vertically at its full width.
    titleView->SetLocalScale({1, 0, 1});
    Tween::ScaleY(titleView, 1, titleSeconds, Ease::OutBack);
    // The delays are counted from the same moment, not from the end of the previous panel. With a
    // first delay of 0.5 and a spacing of 1, the panels start at 0.5, 1.5 and 2.5 seconds.
    for (size_t index = 0; index < groupViews.size(); ++index)
        groupViews[index]->Show(initialInfoDelay + delayBetweenInfos * static_cast<float>(index));
    // The button is active from the start but has no size, and it grows once its own delay has
    // passed, independently of the panels.
    continueButton->Object().SetLocalScale(0.0f);
    Tween::Scale(continueButton, 1, continueGrowSeconds, Ease::OutBack).Delay(continueButtonShowDelay);
}

void StrongholdTutorialInfoView::Hide() {
    Tween::ScaleY(titleView, 0, titleSeconds, Ease::InBack);
    for (const Ref<StrongholdTutorialInfoGroupView>& group : groupViews)
        group->Hide();
    // The button goes at once, so it cannot be clicked again while the screen folds up. The canvas
    // stays active for closeSeconds, because switching it off here would cut the closing
    // animations short.
    continueButton->Object().SetActive(false);
    DeactivateLater();
}

Task StrongholdTutorialInfoView::DeactivateLater() {
    co_await Delay(closeSeconds);
    canvasObject->SetActive(false);
}

void StrongholdTutorial::Initialize() {
    // A finished tutorial leaves the scene untouched. Otherwise the canvas and the enemies are
    // held back here, and the first step of Walk brings both back.
    if (_tutorialData.Data().strongholdTownHallTutorialComplete)
        return;
    _canvas->Hide();
    _bricksBonus.DisableBonus();
    _enemySpawner.ToggleSpawningEnemies(false);
    _infoView->Show();
    _infoView->OnContinueClick().Subscribe(*this, &StrongholdTutorial::OnStrongholdInfoTutorialComplete);
}

void StrongholdTutorial::OnStrongholdInfoTutorialComplete() {
    // The subscription ends before the walk begins, so another click on the button cannot start a
    // second walk beside the first.
    _infoView->OnContinueClick().Unsubscribe(*this);
    StartTutorialFlow();
}

// The limit handed to RunSteps has to cover the longest wait without a tap. With a
// buildChipTimeout of 10 it is 11.5 seconds; with a timeout below 3, ConstructionPause is the
// larger and gives 4.5.
Task StrongholdTutorial::StartTutorialFlow() {
    // The look for the bank's build button holds the screen too, after its own pause.
    co_await RunSteps(Walk(), std::max(ConstructionPause, BeforeConstructionPause + _settings.buildChipTimeout));
    // However the walk ended, also by a control that had gone, the screen is the player's again.
    Release();
}

// Walk calls this on each way through the bank step, so a player who leaves during the later tax
// steps does not get the tutorial again.
void StrongholdTutorial::CompleteTutorial() {
    _tutorialData.CompleteStrongholdTownHallTutorial();
    _tutorialData.Process();
}

// Moves the label and the button together to keep their distance: a label at 200 with an offset of
// 150 puts the button at 350.
void StrongholdTutorial::PlaceInfoLabel(float y) {
    _overlay.SetInfoLabelPosition(y);
    _overlay.SetActionButtonPosition(y + _settings.actionButtonAboveLabel);
}

// Undoes what the steps may have left on the overlay, whichever step was reached. After an early
// exit from Walk it runs a second time from StartTutorialFlow, so it must stay fit for repeated
// calls.
void StrongholdTutorial::Release() {
    _overlay.SetActionButtonPosition({});
    _overlay.ToggleTouch(true);
    _overlay.ToggleActionButton(false);
    _overlay.CancelFocus();
    _overlay.CancelSpotlight();
}

Vec2 StrongholdTutorial::ScreenPositionOf(const BuildingFacade& building) const {
    // A building may have no view at this moment; the world origin is projected then, so the
    // caller still gets a point.
    const BuildingView* view = building.ViewHandler().ViewInstance();
    return Vec2(_camera.GetCamera().WorldToScreen(view ? view->Object().Position() : Vec3()));
}

namespace {

/// Where the object is now, or where it was last seen once it has gone.
std::function<Vec2()> PositionOf(SceneObject& object) {
    // The closure owns its state: each call refreshes `last` while the object exists, and the Ref
    // tests false once it is gone. This lets LightUntil go on polling after the interface has
    // removed the element.
    return [object = Ref<SceneObject>(object), last = Vec2(object.Position())]() mutable {
        if (object)
            last = Vec2(object->Position());
        return last;
    };
}

} // namespace

Task StrongholdTutorial::LightUntil(std::function<Vec2()> where, bool withHand, Task until) {
    // What the overlay shows moves with the interface's layout, so it is compared with the point each frame.
    const auto isAt = [](Vec2 shown, Vec2 point) { return glm::distance(shown, point) < 0.5f; };
    while (!until.IsCompleted()) {
        const Vec2 point = where();
        // The hand is sent again only when it is half a unit or more from the point. Without this
        // test the focus would be restarted on each frame, even when nothing had moved.
        if (withHand && !isAt(Vec2(_overlay.cursorTransform->Position()), point))
            _overlay.FocusOnPoint(point);
        if (!isAt(_overlay.spotlight->image->CurrentHole().center, point))
            _overlay.SpotlightPoint(point);
        // Waking on either one ends the loop as soon as `until` completes, while the next frame
        // gives another look at the position.
        co_await WhenAny(until, NextFrame());
    }
}

// Looks about every tenth of a second and yields null when the element has not appeared in time.
// The id is taken by value because the coroutine still needs it after it has been suspended and
// the caller's argument may have gone.
template <class T>
TaskOf<T*> StrongholdTutorial::WaitForUiElement(std::string id, float timeoutSeconds) {
    for (float elapsed = 0; elapsed < timeoutSeconds; elapsed += 0.1f) {
        if (T* found = _registry.TryGet<T>(id))
            co_return found;
        co_await Delay(0.1f);
    }
    // One last look covers an element that came during the final delay, and gives a timeout of
    // zero a single try.
    co_return _registry.TryGet<T>(id);
}

Task StrongholdTutorial::Walk() {
    // Both buildings must exist and be of these classes: the result of Find is dereferenced
    // untested and the cast is unchecked. The references are used across the waits, so the
    // buildings have to outlive the walk.
    auto& townHall = static_cast<TownHallBuilding&>(*_buildings.Find(BuildingType::TownHall));
    auto& bank = static_cast<BankBuilding&>(*_buildings.Find(BuildingType::CentralBank));
    BankAction& tax = bank.Action();

    // 0: the screen comes back.
    _enemySpawner.ToggleSpawningEnemies(true);
    _canvas->Show();
    _overlay.ToggleTouch(false);
    co_await Delay(0.5f);

    // 1: the town hall.
    _overlay.ToggleTouch(true);
    // This adds the full amount rather than filling up to it: 4 blobs become 14, while 10 or more
    // stay as they are.
    if (townHall.BlobsCollector().BlobsAccumulated().Value() < LeastLoot)
        townHall.BlobsCollector().AddBlobs(LeastLoot);
    _overlay.CancelFocus();
    _overlay.ToggleActionButton(false);
    _overlay.SetSpotlightSettings(0.015f, 0.15f);
    PlaceInfoLabel(200);
    _overlay.SetInfoLabel("Tap to view Town Hall");
    // The wait for the focus event is created before the first frame is lit, so a quick tap is not
    // missed.
    co_await LightUntil([&] { return ScreenPositionOf(townHall); }, true,
                        townHall.EventsHandler().OnBuildingFocus().Next());

    // 2
    _overlay.CancelFocus();
    _overlay.CancelSpotlight();
    _overlay.ToggleActionButton(false);
    _overlay.ToggleTouch(false);
    co_await Delay(1);

    // 3 to 6 teach the loot, unless the details have gone meanwhile.
    if (_registry.TryGetImage(UiElementIds::Stronghold::TownHallBlobsContainer))
        co_await TeachLoot();

    // 7: closing the details.
    _overlay.CancelFocus();
    _overlay.CancelSpotlight();
    _overlay.ToggleTouch(true);
    _overlay.ToggleActionButton(false);
    // The details may have gone already.
    if (CommonButton* close = _registry.TryGet<CommonButton>(UiElementIds::Stronghold::TownHallDetailsCloseButton)) {
        _overlay.FocusOnItem(close->Object().Require<Image>());
        co_await close->WaitForClickAsync();
    }

    // 8: the first tax comes quickly.
    _overlay.CancelFocus();
    _overlay.ToggleTouch(false);
    // The usual duration must be read before it is changed, because step 15 restores it from this
    // field; the other way round it would restore the three seconds.
    _bankActionDuration = tax.Duration();
    tax.ChangeDuration(ShortTaxSeconds);
    co_await Delay(BeforeConstructionPause);

    // 9: the bank's construction, after which the tutorial is done for good.
    if (bank.AccessHandler().IsReadyToBuild()) {
        // The id is built from the bank's identifier so that the search finds the bank's own chip.
        // It is kept in a field and is also used in the warning below.
        _buildChipId = FormatText(UiElementIds::Stronghold::BuildChipButton, BuildingIdentifiers::BankBuilding);
        CommonButton* buildChip = co_await WaitForUiElement<CommonButton>(_buildChipId, _settings.buildChipTimeout);
        if (!buildChip) {
            Log::Warning("Stronghold tutorial could not find bank build button '{}'. Completing tutorial to avoid "
                         "blocking the player.",
                         _buildChipId);
            // Giving up counts as completion too, so the next visit does not run into the same
            // wait.
            CompleteTutorial();
            Release();
            co_return;
        }
        // Touch comes back only once the chip has been found, so the player cannot wander off
        // during the search.
        _overlay.ToggleTouch(true);
        _overlay.FocusOnItem(*buildChip, {80, 0});
        PlaceInfoLabel(300);
        _overlay.SetInfoLabel("Tap to construct a building!");
        co_await bank.EventsHandler().OnBuildingConstructed().Next();
        CompleteTutorial();
    } else {
        // There is nothing to build here. A bank that is already unlocked goes on to the tax,
        // while one that is neither unlocked nor ready ends the walk.
        CompleteTutorial();
        if (!bank.AccessHandler().IsBuildingUnlocked()) {
            Log::Warning("Stronghold tutorial could not continue because the bank is neither ready to build nor "
                         "unlocked.");
            Release();
            co_return;
        }
    }

    // 10: bricks for the first tax; the construction's focus runs meanwhile.
    if (_bricks.Value() < tax.BrickCost())
        _bricks.Add(tax.BrickCost() - _bricks.Value());
    _overlay.CancelFocus();
    _overlay.ToggleTouch(false);
    co_await Delay(ConstructionPause);

    // 11: the bank.
    _overlay.SetInfoLabel("Tap to view Central Bank");
    _overlay.SetSpotlightSettings(0.025f, 0.05f);
    _overlay.ToggleTouch(true);
    co_await LightUntil([&] { return ScreenPositionOf(bank); }, true, bank.EventsHandler().OnBuildingFocus().Next());

    // 12
    _overlay.CancelFocus();
    _overlay.CancelSpotlight();
    _overlay.ToggleTouch(false);
    co_await Delay(1.5f);

    // 13: what the bank does.
    _registry.Get<RectTransform>(UiElementIds::Stronghold::BankActionContentContainer);
    _overlay.CancelFocus();
    _overlay.ToggleActionButton(true);
    _overlay.SetActionButtonLabel("Continue");
    _overlay.SetInfoLabel("In the Bank, you can use bricks to collect Gold tax!");
    co_await _overlay.OnActionButtonClickAsync();

    // 14: starting the tax.
    _overlay.CancelSpotlight();
    _overlay.CancelFocus();
    // Get hands back a reference, so unlike with TryGet there is no null to test. A control that
    // is missing here ends the walk, and StartTutorialFlow then releases the screen.
    StyledButton& start = _registry.Get<StyledButton>(UiElementIds::Stronghold::BankActionButton);
    _overlay.ToggleActionButton(false);
    _overlay.FocusOnItem(start);
    _overlay.SetInfoLabel("Tap to start action!");
    _overlay.ToggleTouch(true);
    co_await start.WaitForClickAsync();

    // 15: the short tax runs.
    _overlay.CancelFocus();
    _overlay.ToggleTouch(false);
    // Only the wait matters, so the handler for the completed state is empty.
    co_await TakeFirst(
        *this, tax.ActionState(), [](BuildingActionState state) { return state == BuildingActionState::Complete; },
        [](BuildingActionState) {});
    co_await Delay(0.5f);
    // The duration is restored after the short tax has completed, so that later taxes take their
    // usual time.
    tax.ChangeDuration(_bankActionDuration);

    // 16: claiming it.
    CommonButton& claim = _registry.Get<CommonButton>(UiElementIds::Stronghold::BankClaimButton);
    _overlay.FocusOnItem(claim);
    _overlay.ToggleTouch(true);
    _overlay.SetInfoLabel("Tap to claim taxes!");
    co_await claim.WaitForClickAsync();

    // 17
    _overlay.ToggleTouch(false);
    _overlay.CancelFocus();
    co_await Delay(2);

    // 18: the skills.
    _overlay.HighlightItem(_registry.Get<RectTransform>(UiElementIds::Stronghold::BankSkillsContainer));
    _overlay.ToggleActionButton(true);
    _overlay.SetInfoLabel(
        "Upgrade skills to earn various benefits! Skill points can be gained by leveling up buildings.");
    co_await _overlay.OnActionButtonClickAsync();

    // 19
    _overlay.ToggleTouch(true);
    _overlay.ToggleActionButton(false);
    _overlay.CancelFocus();
    _overlay.SetActionButtonPosition({});
}

// Walk calls this after finding the loot container, with touch still off from step 2. It may
// return early without tidying the overlay, because step 7 resets focus, spotlight, touch and
// button in either case.
Task StrongholdTutorial::TeachLoot() {
    // 3: the loot.
    Image& blobsContainer = _registry.GetImage(UiElementIds::Stronghold::TownHallBlobsContainer);
    _overlay.ToggleActionButton(true);
    _overlay.CancelFocus();
    _overlay.SetSpotlightSettings(0.02f, 0.1f);
    _overlay.SetInfoLabel("The trap in the Stronghold generates blobs by killing enemies while you're away.");
    co_await LightUntil(PositionOf(blobsContainer.Object()), false, _overlay.OnActionButtonClickAsync());

    // 4: collecting it. The details may go at any step, and the walk goes on without them.
    StyledButton* claimBlobs = _registry.TryGet<StyledButton>(UiElementIds::Stronghold::TownHallClaimBlobs);
    if (!claimBlobs)
        co_return;
    _overlay.ToggleActionButton(false);
    _overlay.CancelSpotlight();
    _overlay.FocusOnItem(*claimBlobs);
    _overlay.SetInfoLabel("Click to collect blobs!");
    _overlay.ToggleTouch(true);
    co_await claimBlobs->WaitForClickAsync();

    // 5
    _overlay.ToggleTouch(false);
    _overlay.CancelFocus();
    _overlay.CancelSpotlight();
    co_await Delay(2);

    // 6: the blobs rate.
    RectTransform* blobsRate = _registry.TryGet<RectTransform>(UiElementIds::Stronghold::TownHallBlobsRateField);
    if (!blobsRate)
        co_return;
    _overlay.ToggleActionButton(true);
    _overlay.CancelFocus();
    _overlay.SetInfoLabel("Blobs Rate can be increased by upgrading the Trap card.");
    _overlay.SetSpotlightSettings(0.02f, 0.05f);
    co_await LightUntil(PositionOf(blobsRate->Object()), false, _overlay.OnActionButtonClickAsync());
}

/// The tutorial of the stronghold scene, with its introduction screen.
class StrongholdTutorialInstaller : public Installer {
public:
    Ref<StrongholdTutorialInfoView> infoView;
    StrongholdTutorial::Settings settings;
    FIELDS(infoView, settings)

    void InstallBindings(Container& container) override {
        // The view is bound as an instance so that the tutorial's injected reference is the one
        // placed in the scene, while the settings go to the tutorial alone.
        container.BindInstance(infoView);
        container.Bind<StrongholdTutorial>().With(settings);
    }
};

REGISTER_COMPONENT(StrongholdTutorialInfoGroupView)
REGISTER_COMPONENT(StrongholdTutorialInfoView)
REGISTER_COMPONENT(StrongholdTutorialInstaller)

} // namespace Velkor
