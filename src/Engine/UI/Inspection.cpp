/*
 * Answers what can be read and touched from the list of graphics that Canvases collects. That list
 * runs back to front, so whatever follows an index lies above it, and covers are looked for only
 * there. A graphic is first matched to its control, then points on it are tried until a touch
 * would end at that control. The list is valid only until the next call or change, so nothing may
 * alter the scene during a pass.
 */
#include "Engine/UI/Inspection.h"

#include "Engine/UI/Canvases.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/PointerRouter.h"

namespace Velkor {
namespace {

using Shown = Canvases::Shown;

/// Empty when the graphic shows no text.
std::string TextOf(const Shown& shown) {
    const auto* label = dynamic_cast<const Label*>(shown.graphic);
    // Own and inherited opacity multiply: 0.1 on 0.1 is 0.01 and counts as unseen.
    if (!label || label->Alpha() * shown.state.tint.a < 0.02f ||
        IsEmpty(Intersection(shown.state.transform.Bounds(label->TextRect()), shown.state.clip)))
        return {};
    std::string text = TextLayout::WithoutTags(label->Text());
    // For blank text the search finds nothing, and adding one to that result wraps to 0, so
    // everything is erased.
    text.erase(text.find_last_not_of(" \n") + 1);
    return text.erase(0, text.find_first_not_of(" \n"));
}

/// A point at which a touch on `shown[index]` goes to `control`.
std::optional<Vec2> Reach(std::span<const Shown> shown, size_t index, const SceneObject& control) {
    const Shown& own = shown[index];
    const Rect area = Intersection(own.state.transform.Bounds(own.graphic->Rectangle().LocalRect()), own.state.clip);
    if (IsEmpty(area))
        return {};
    // The centre is tried first, then the quarters, then points close to the edges. On an area 100
    // wide, x runs through 50, 25, 75, 4 and 96.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
            Vec2 point = area.min + area.Size() * Vec2(x, y);
            const auto above = shown.subspan(index + 1);
            const auto top =
                std::find_if(above.rbegin(), above.rend(), [&](auto& other) { return other.IsHit(point); });
            // A graphic on top does no harm if it leads to the same control, as a picture on a
            // button may. With nothing above, the graphic must take the touch itself, unless it
            // takes none at all: then the point is where a refusing control would be met.
            if (top != above.rend() ? PointerRouter::ControlOf(&top->graphic->Object()) == &control
                                    : own.IsHit(point) || !own.graphic->IsRaycastTarget())
                return point;
        }
    }
    return {};
}

/// Whether touches on `shown` could go to a control, and which.
SceneObject* ControlShown(const Shown& shown) {
    SceneObject* control = PointerRouter::ControlOf(&shown.graphic->Object());
    if (!control || !shown.state.takesInput || !shown.state.blocksRaycasts)
        return nullptr;
    // A control may refuse by letting touches through its own graphic.
    const bool accepts = PointerRouter::AcceptsClicks(*control);
    // A graphic that lets touches through counts only if it sits on the control itself and the
    // control refuses. A label that takes no touches therefore never stands for the button around
    // it.
    if (!shown.graphic->IsRaycastTarget() && (accepts || control != &shown.graphic->Object()))
        return nullptr;
    return control;
}

} // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    const auto shown = Canvases::Current().Collect();
    for (size_t i = 0; i < shown.size(); ++i) {
        std::string text = TextOf(shown[i]);
        if (text.empty())
            continue;
        // Only a Label gives text that is not empty, so the cast holds.
        const Rect rect = static_cast<const Label*>(shown[i].graphic)->TextRect();
        const Rect area = Intersection(shown[i].state.transform.Bounds(rect), shown[i].state.clip);
        // One cover has to hide the whole area. Two that hide half each leave the text in the
        // list.
        if (std::ranges::none_of(shown.subspan(i + 1), [&](const Shown& cover) { return cover.Hides(area); }))
            texts.push_back(std::move(text));
    }
    return texts;
}

std::optional<Vec2> ReachOf(const SceneObject& control) {
    const auto shown = Canvases::Current().Collect();
    // A control may show several graphics, and a later one may be reachable where an earlier one
    // is covered.
    for (size_t i = 0; i < shown.size(); ++i)
        if (ControlShown(shown[i]) == &control)
            if (const std::optional<Vec2> point = Reach(shown, i, control))
                return point;
    return {};
}

std::vector<VisibleControl> ReachableControls() {
    std::vector<VisibleControl> controls;
    // Runs parallel to `controls`: the same index means the same control. A control enters only
    // once a point is found, so its later graphics still get their try.
    std::vector<SceneObject*> found;
    const auto shown = Canvases::Current().Collect();
    for (size_t i = 0; i < shown.size(); ++i) {
        SceneObject* control = ControlShown(shown[i]);
        if (!control || std::ranges::count(found, control))
            continue;
        if (const std::optional<Vec2> point = Reach(shown, i, *control)) {
            found.push_back(control);
            const bool accepts = PointerRouter::AcceptsClicks(*control);
            controls.push_back({control->Name(),
                                {},
                                *point,
                                accepts && shown[i].state.interactable && EventSystem::IsOnFor(*control)});
        }
    }

    // Texts wait for a second pass because a control may be found only through a graphic above its
    // label. A label without a control yields null, which `found` never holds. "Buy" and "20"
    // become "Buy 20".
    for (const Shown& label : shown) {
        const std::string text = TextOf(label);
        const auto owner = std::ranges::find(found, PointerRouter::ControlOf(&label.graphic->Object()));
        if (!text.empty() && owner != found.end()) {
            std::string& all = controls[owner - found.begin()].text;
            all += all.empty() ? text : ' ' + text;
        }
    }
    return controls;
}

} // namespace Velkor
