/*
 * Answers questions about what is on the screen by walking the scene graph. Most queries hand a
 * predicate to FindActive, which collects the matching active objects, and then look inside those
 * for a part, a label or a position. Controls are matched to scene objects by name alone, so
 * objects that share a name are considered together. Nothing is cached: every call searches the
 * scene as it stands.
 */
#include "Driver/Sight.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Label.h"
#include "Game/Stronghold/World/BuildingViews.h"
#include "Game/Toolkit/Popups/PopupView.h"
#include "Game/Widgets/TutorialSystem/TutorialOverlay.h"

namespace Velkor::Sight {
namespace {

/// The topmost active objects that match.
void Gather(const SceneObject& object, const auto& matches, std::vector<const SceneObject*>& found) {
    // An inactive object hides its whole subtree from the search.
    if (!object.IsActive())
        return;
    // The descent ends at a match, so a match nested inside another is not listed separately.
    if (matches(object))
        return found.push_back(&object);
    for (const SceneObject* child : object.Children())
        Gather(*child, matches, found);
}

std::vector<const SceneObject*> FindActive(const auto& matches,
                                           const SceneObject& root = Runtime::Get<SceneGraph>().World()) {
    std::vector<const SceneObject*> found;
    Gather(root, matches, found);
    return found;
}

// An object counts as being within itself.
bool IsWithin(const SceneObject* object, const SceneObject& outer) {
    for (; object; object = object->Parent())
        if (object == &outer)
            return true;
    return false;
}

} // namespace

std::vector<VisibleControl> Controls() {
    std::vector<VisibleControl> controls = ReachableControls();
    // Each remaining control is hit-tested here, which drops the ones on a panel that is still
    // moving.
    std::erase_if(controls, IsArriving);
    return controls;
}

bool IsArriving(const VisibleControl& control) {
    const SceneObject* touched = EventSystem::HitTest(control.center);
    const auto* popup = touched ? touched->GetComponentInParents<PopupView>() : nullptr;
    // Only what lies on the popup's moving panel can be arriving. A control elsewhere in the same
    // popup view, or one with no popup above it, counts as settled.
    if (!popup || !popup->popupSettings.popup || !IsWithin(touched, *popup->popupSettings.popup))
        return false;
    // The panel comes in by its scale or its height, and ends exactly at the entrance's end.
    const PopupView::Settings& settings = popup->popupSettings;
    const SceneObject& panel = *settings.popup;
    const float now = settings.appearType == PopupView::PopupAppearType::FromCenter ? panel.LocalScale().x
                                                                                    : panel.AnchoredPosition().y;
    // The tolerance grows with the target but never drops below 0.001: an end scale of 1 allows
    // 0.001, and an end height of -400 allows 0.4.
    return std::abs(now - settings.enter.end) > 0.001f * std::max(1.0f, std::abs(settings.enter.end));
}

std::vector<const SceneObject*> OnLayer(std::string_view layer) {
    return FindActive([mask = LayerMask::Of(layer)](const SceneObject& object) { return object.Layer() == mask; });
}

Vec2 OnScreen(const SceneObject& object) {
    return Camera::Main()->WorldToScreen(object.Position());
}

std::vector<Vec2> Buildings() {
    // A construction view is itself a BuildingView, so the cast is what leaves sites out.
    const auto stands = [](const SceneObject& object) {
        const auto* view = object.GetComponent<BuildingView>();
        return view && !dynamic_cast<const BuildingConstructionView*>(view);
    };
    std::vector<Vec2> points;
    for (const SceneObject* building : FindActive(stands))
        points.push_back(OnScreen(*building));
    return points;
}

std::optional<Vec2> TutorialHand() {
    const auto* overlay = Runtime::Get<Scenes>().ProjectRoot()->GetComponentInChildren<TutorialOverlay>();
    if (!overlay || !overlay->cursorTransform->IsActiveInHierarchy())
        return {};
    const Vec2 point = overlay->cursorTransform->Position();
    // A hand that is active but outside the screen counts as not showing.
    return Rect{{0, 0}, Screen::Size()}.Contains(point) ? std::optional(point) : std::nullopt;
}

bool HasAlert(const VisibleControl& control) {
    const auto isAlert = [](const SceneObject& object) { return object.Tag() == "Alert"; };
    // One object of that name with an active alert inside it, or tagged so itself, is enough.
    return std::ranges::any_of(FindActive([&](const SceneObject& object) { return object.Name() == control.name; }),
                               [&](const SceneObject* object) { return !FindActive(isAlert, *object).empty(); });
}

bool Wears(const VisibleControl& control, std::string_view part) {
    return Wears(control.name, part);
}

bool Wears(std::string_view name, std::string_view part) {
    const auto isPart = [&](const SceneObject& object) { return object.Name() == part; };
    return std::ranges::any_of(FindActive([&](const SceneObject& object) { return object.Name() == name; }),
                               [&](const SceneObject* object) { return !FindActive(isPart, *object).empty(); });
}

bool AsksForAd(const VisibleControl& control) {
    return Wears(control, "adIcon") || Wears(control, "videoIcon") || Wears(control, "skipAdsIcon");
}

int NumberOn(std::string_view name) {
    int number = 0;
    for (const SceneObject* object : FindActive([&](const SceneObject& each) { return each.Name() == name; }))
        for (const Label* label : object->GetComponentsInChildren<Label>())
            if (label->Object().IsActiveInHierarchy())
                number = std::max(number, LastNumber(label->Text()));
    return number;
}

// Digits extend the current number, a comma inside it is passed over, and any other character
// closes it, so the next digit starts afresh. "1,250" goes through 1, 12 and 125 to 1250, while
// "3/10" ends as 10. A minus sign is ignored.
int LastNumber(std::string_view text) {
    int number = 0;
    bool isInNumber = false;
    for (const char letter : text) {
        const bool isDigit = letter >= '0' && letter <= '9';
        // The product is a double, so a long run of digits is clamped to the range of int instead
        // of overflowing it.
        if (isDigit)
            number = ClampTo<int>((isInNumber ? number * 10.0 : 0) + (letter - '0'));
        isInNumber = isDigit || (isInNumber && letter == ',');
    }
    return number;
}

} // namespace Velkor::Sight
