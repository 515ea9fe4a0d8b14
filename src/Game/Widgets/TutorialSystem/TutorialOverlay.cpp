/*
 * Dims the screen, lifts one item above the dark, and places a cursor, a text plate, a button and
 * a spotlight around it. Steps set what they want through the public methods, and LateTick then
 * moves the cursor, the button and the plate to suit what is on the screen in that frame. The
 * wished places are kept apart from the actual ones, so a part goes back once nothing is in its
 * way. Changes to the dimming, the blocker and the button are counted, which lets the flow tell
 * progress from a dead end.
 */
#include "Game/Widgets/TutorialSystem/TutorialOverlay.h"

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Canvases.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Inspection.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Extensions/SceneObjectExtensions.h"
#include "Game/Widgets/TutorialSystem/TutorialFlow.h"
#include "Game/Widgets/TutorialSystem/UISpotlight.h"
#include "Game/Widgets/TutorialSystem/UpgradeTutorialNavigator.h"

namespace Velkor {

// Where the cursor is parked when nothing is pointed at. PlaceInfoPlate takes an x below half of
// this, 4999.5, as a cursor in use.
constexpr float OffScreenX = 9999;
constexpr float BackdropAlpha = 0.95f;
constexpr float SpotlightAlpha = 0.925f;
/// Between the plate and what it keeps off, and the screen's edges.
constexpr float PlateGap = 24;

// The comparisons are strict, so rectangles that only share an edge do not overlap: 0 to 10 and 10
// to 20 are apart. A part placed at exactly the wanted gap therefore passes.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Sorts the corners, as those of a turned hand can come out swapped and Overlaps needs min below
// max.
Rect Upright(Rect rect) {
    return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

void TutorialOverlay::HandleCreated() {
    // Taken before anything moves the button, as this is the place that an empty
    // SetActionButtonPosition goes back to.
    _actionButtonPosition = actionButton->Object().AnchoredPosition();
    _actionButtonHome = _actionButtonPosition;
    Tween::Scale(cursorTransform, 0.9f, 0.3f, Ease::InOutSine).Cycles(Tween::Endless, CycleMode::Yoyo);
    actionButton->OnClick.Subscribe(*this, [this] { _audioService->Play(GameAudio::UI::Pop); });
    // A tutorial that is cut off with its scene cannot tidy up.
    Runtime::Get<Scenes>().OnUnloaded.Subscribe(*this, &TutorialOverlay::ReturnToIdle);
}

void TutorialOverlay::ReturnToIdle() {
    SetActionButtonPosition({});
    CancelFocus();
    CancelSpotlight();
    // Hiding the button does not lift the dimming; CancelFocus has done that above.
    ToggleActionButton(false);
    ToggleTouch(true);
}

bool TutorialOverlay::IsDeadEnd() const {
    const bool isDark = backdropImage->IsRaycastTarget() || touchBlocker->IsRaycastTarget();
    if (!isDark && !spotlight->image->IsRaycastTarget())
        return false;
    // One enabled control within reach is enough for the player to go on.
    if (std::ranges::any_of(ReachableControls(), &VisibleControl::enabled))
        return false;
    // The spotlight alone lets touches through its hole to the field, unless a panel has come over the field there.
    return isDark || EventSystem::HitTest(spotlight->target->ScreenRect().Center()) != nullptr;
}

void TutorialOverlay::HighlightItem(TweenObject target) {
    SceneObject& item = SceneObjectExtensions::ObjectOf(target);
    // Has to come before the new lift: it takes the canvas off the former item and turns the
    // dimming off, which the next line turns on again.
    CancelFocus();
    ToggleBackground(true);
    _activeFocusedItem = item.AddComponent<Canvas>();
    _activeFocusedItem->SetOrder(FocusedItemSortingOrder);
}

void TutorialOverlay::FocusOnItem(TweenObject target, Vec2 offset) {
    HighlightItem(target);
    // The item may have appeared in this very frame.
    Canvases::Current().Settle();
    FocusOnPoint(Vec2(target.object->Position()) + offset);
    // Set last, because FocusOnPoint clears it; from here on LateTick keeps the cursor on the
    // item.
    _cursorOffset = offset;
}

void TutorialOverlay::LateTick() {
    // The item moves when the window is resized.
    if (_cursorOffset && _activeFocusedItem)
        PlaceCursor(Vec2(_activeFocusedItem->Object().Position()) + *_cursorOffset);
    // The button is placed before the plate, since the plate keeps off the place where the button
    // stands.
    if (actionButton->Object().IsActiveInHierarchy())
        PlaceActionButton();
    if (infoPlate->IsActiveInHierarchy())
        PlaceInfoPlate();
}

void TutorialOverlay::PlaceActionButton() {
    // It keeps the place that it was given unless that would cover what is lifted, or come closer to it than the plate
    // may; then it stands that far above it.
    SceneObject& button = actionButton->Object();
    const Rect here = button.Require<RectTransform>().ScreenRect();
    // Shifts the present rectangle to where it would be at home, so the test does not depend on an
    // earlier lift and the button does not jump to and fro. With the button's bottom at 100 there
    // and an item from 150 to 250, it rises by 250 + 24 - 100 = 174, and its bottom stands at 274.
    const float lift = _actionButtonHome.y - button.AnchoredPosition().y;
    Vec2 place = _actionButtonHome;
    if (_activeFocusedItem)
        if (auto* rectangle = _activeFocusedItem->Object().GetComponent<RectTransform>()) {
            const Rect item = rectangle->ScreenRect();
            const Rect atHome{{here.min.x, here.min.y + lift}, {here.max.x, here.max.y + lift}};
            const Rect clearance{atHome.min - Vec2(PlateGap), atHome.max + Vec2(PlateGap)};
            if (Overlaps(clearance, item))
                place.y += item.max.y + PlateGap - atHome.min.y;
        }
    if (place != button.AnchoredPosition())
        button.SetAnchoredPosition(place);
}

void TutorialOverlay::SetInfoLabelPosition(float y) {
    // The wish is kept even when the plate has to stand elsewhere, and each later placing starts
    // from it.
    _infoPlateHeight = y;
    infoPlate->SetAnchoredPosition({0, y});
    PlaceInfoPlate();
}

void TutorialOverlay::Explain(TweenObject item) {
    if (auto* rectangle = SceneObjectExtensions::ObjectOf(item).GetComponent<RectTransform>())
        _explained.emplace_back(*rectangle);
}

// Gathers the rectangles to keep off, then takes the height nearest to the wish at which the plate
// meets none of them and stays within the screen's margins.
void TutorialOverlay::PlaceInfoPlate() {
    std::vector<Rect> keepOff;
    if (_activeFocusedItem)
        if (auto* rectangle = _activeFocusedItem->Object().GetComponent<RectTransform>())
            keepOff.push_back(rectangle->ScreenRect());
    if (cursorTransform->Position().x < OffScreenX / 2)
        for (const RectTransform* hand : cursorTransform->GetComponentsInChildren<RectTransform>())
            keepOff.push_back(Upright(hand->ScreenRect()));
    for (const Ref<RectTransform>& item : _explained)
        if (item && item->Object().IsActiveInHierarchy())
            keepOff.push_back(item->ScreenRect());
    if (actionButton->Object().IsActiveInHierarchy())
        keepOff.push_back(actionButton->Object().Require<RectTransform>().ScreenRect());

    // The plate moves upright alone: at a height, its edges are that far from where they are now.
    const Rect here = infoPlate->Require<RectTransform>().ScreenRect();
    const float currentHeight = infoPlate->AnchoredPosition().y;
    const float bottom = here.min.y - currentHeight, top = here.max.y - currentHeight;
    const auto fits = [&](float height) {
        const Rect rect{{here.min.x, height + bottom}, {here.max.x, height + top}};
        return rect.min.y >= PlateGap && rect.max.y <= Screen::Size().y - PlateGap &&
               std::ranges::none_of(keepOff, [&](const Rect& other) { return Overlaps(rect, other); });
    };

    // Besides the wish, the candidates are just above and just below each obstacle. With bottom
    // -50, top 50 and an obstacle from 300 to 400, they are 474 and 226; a wish of 300 would
    // overlap, so 226 is tried first, being 74 away against 174.
    std::vector<float> heights{_infoPlateHeight};
    for (const Rect& other : keepOff) {
        heights.push_back(other.max.y + PlateGap - bottom);
        heights.push_back(other.min.y - PlateGap - top);
    }
    // The wish has distance 0 and was added first, so it leads; at equal distances the place above
    // an obstacle comes before the one below it.
    std::ranges::stable_sort(heights, {}, [&](float height) { return std::abs(height - _infoPlateHeight); });
    const auto best = std::ranges::find_if(heights, fits);
    // When no candidate fits, the plate stands at the wished height and may cover something.
    const float height = best == heights.end() ? _infoPlateHeight : *best;
    if (height != currentHeight)
        infoPlate->SetAnchoredPosition({0, height});
}

// Parking the cursor also clears its offset, so LateTick does not bring it back. Only the added
// canvas is destroyed, not the item that carried it.
void TutorialOverlay::CancelFocus() {
    FocusOnPoint({OffScreenX, 0});
    _explained.clear();
    SetInfoLabel(" ");
    ToggleBackground(false);
    if (const Ref<Canvas> lifted = std::exchange(_activeFocusedItem, nullptr))
        lifted->DestroyComponent();
}

void TutorialOverlay::FocusOnPoint(Vec2 position) {
    _cursorOffset.reset();
    PlaceCursor(position);
}

void TutorialOverlay::PlaceCursor(Vec2 position) {
    // The hand lies to the right of its fingertip, so at the right edge it comes from the other side.
    const bool isAtRightEdge = position.x + cursorTransform->Require<RectTransform>().Size().x > Screen::Size().x;
    // With a hand 200 wide on a screen 1080 wide, an x of 900 reaches 1100 and turns it by 80
    // degrees, while 880 reaches just 1080 and does not.
    cursorTransform->SetPositionAndRotation({position, 0}, Euler({0, 0, isAtRightEdge ? 80 : 0}));
}

// Half the parent's height turns a height from the middle into one from the bottom: in a parent
// 2000 high, -300 becomes 700. No value brings back the place noted at creation.
void TutorialOverlay::SetActionButtonPosition(std::optional<float> y) {
    SceneObject& button = actionButton->Object();
    // The button hangs from the bottom edge.
    _actionButtonHome =
        y ? Vec2{0, button.Parent()->Require<RectTransform>().Size().y / 2 + *y} : _actionButtonPosition;
    button.SetAnchoredPosition(_actionButtonHome);
}

void TutorialOverlay::SetInfoLabel(std::string_view text) {
    infoLabel->SetText(text);
    // An empty text and one of spaces alone both hide the plate; CancelFocus relies on this.
    infoPlate->SetActive(text.find_first_not_of(' ') != std::string_view::npos);
}

void TutorialOverlay::SpotlightPoint(Vec2 position) {
    // Moved before it is shown, so the hole does not open at its former place.
    spotlight->SetPosition(position);
    spotlight->Show(SpotlightAlpha);
}

void TutorialOverlay::SetSpotlightSettings(float radius, float softness) {
    spotlight->SetSpotlightSettings(radius, softness);
}

void TutorialOverlay::CancelSpotlight() {
    spotlight->Hide();
}

// Touches are taken or let through at once, while the dimming needs half a second. The count goes
// up even if the value is the same as before.
void TutorialOverlay::ToggleBackground(bool value) {
    ++_changes;
    backdropImage->SetRaycastTarget(value);
    Tween::Alpha(backdropImage, value ? BackdropAlpha : 0, 0.5f);
}

void TutorialOverlay::ToggleActionButton(bool value) {
    ++_changes;
    actionButton->Object().SetActive(value);
    if (value)
        ToggleBackground(true);
}

/// Lets the touches inside `allowedArea` through the image on its object.
class TutorialHoleRaycastBlocker : public Component, public IHitFilter {
public:
    // Without an area the image takes touches over its whole surface.
    Ref<RectTransform> allowedArea;
    FIELDS(allowedArea)

    bool IsHit(Vec2 point) const override { return !allowedArea || !allowedArea->Contains(point); }
};

class TutorialSystemInstaller : public Installer {
public:
    Ref<TutorialOverlay> tutorialOverlay;
    FIELDS(tutorialOverlay)

    void InstallBindings(Container& container) override {
        // The overlay is bound for classes that implement ITutorial, so a service that needs it
        // has to derive from that.
        container.BindInstance(tutorialOverlay).OnlyInto<ITutorial>();
        container.Bind<UpgradeTutorialNavigator>();
    }
};

REGISTER_COMPONENT(TutorialOverlay)
REGISTER_COMPONENT(TutorialHoleRaycastBlocker)
REGISTER_COMPONENT(TutorialSystemInstaller)

} // namespace Velkor
