/*
 * Turns one finger's presses, moves and releases into calls on the handler components of scene
 * objects. Press finds the object under the finger and remembers who is pressed, who may be
 * clicked and where a drag may start. Move decides once per press whether it becomes a drag, and
 * Release sends up, then click or end of drag. A press that became a drag does not click.
 */
#include "Engine/UI/PointerRouter.h"

#include "Engine/UI/Canvases.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollView.h"

namespace Velkor {
namespace {

/// A finger may wander this far and still click.
constexpr float DragThreshold = 24;

/// Handlers may add components and destroy the object while this runs.
template <class Handler, class Visit>
void ForEachHandler(SceneObject* object, Visit visit) {
    // Goes by index and reads the size anew, because a handler that adds a component may move the
    // vector's storage.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsRunning())
            visit(*handler);
    }
}

template <class Handler, class Test>
bool HasHandler(SceneObject* object, Test test) {
    bool found = false;
    ForEachHandler<Handler>(object, [&](Handler& handler) { found = found || test(handler); });
    return found;
}

template <class... Handlers>
SceneObject* Nearest(SceneObject* object) {
    while (object && !(HasHandler<Handlers>(object, [](auto&) { return true; }) || ...))
        object = object->Parent();
    return object;
}

SceneObject* Listening(const std::optional<Canvases::Shown>& hit) {
    // A hit on something that does not listen gives null here, yet Press and Release still report
    // that the finger met the interface.
    const bool listens = hit && hit->state.interactable && EventSystem::IsOnFor(hit->graphic->Object());
    return listens ? &hit->graphic->Object() : nullptr;
}

void Sink(SceneObject* control, bool pressed) {
    if (Image* image = control ? control->GetComponent<Image>() : nullptr)
        image->SetPressed(pressed);
}

} // namespace

SceneObject* PointerRouter::ControlOf(SceneObject* touched) {
    return Nearest<IPointerClickHandler>(touched);
}

bool PointerRouter::AcceptsClicks(SceneObject& control) {
    return HasHandler<IPointerClickHandler>(&control, [](auto& handler) { return handler.AcceptsClicks(); });
}

bool PointerRouter::Press(const PointerEvent& event) {
    const auto hit = Canvases::Current().HitTest(event.position);
    SceneObject* touched = Listening(hit);
    SceneObject* control = ControlOf(touched);
    _touched = touched;
    // A control that refuses at this moment is not remembered, so it neither sinks nor gets a
    // click on release, even if it starts to accept in between. It can still be the pressed object
    // and hear of down and up.
    _control = control && AcceptsClicks(*control) ? control : nullptr;
    _pressed = Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(touched);
    _dragDecided = false;

    // A finger on a gliding list only stops it.
    if (auto* list = touched ? touched->GetComponentInParents<ScrollView>() : nullptr; list && list->Catch())
        _control = _pressed = nullptr;

    Sink(_control.Get(), true);
    ForEachHandler<IPointerDownHandler>(_pressed.Get(), [&](auto& handler) { handler.HandlePointerDown(event); });
    return hit.has_value();
}

void PointerRouter::Move(const PointerEvent& event) {
    const Vec2 travel = event.position - event.pressPosition;
    // Travel of (18, 24) has length 30 and decides the drag. If nobody up the hierarchy accepts
    // it, the press lives on and can still click on release.
    if (!_dragDecided && glm::length(travel) > DragThreshold) {
        _dragDecided = true;
        SceneObject* object = _touched.Get();
        while (object && !HasHandler<IDragHandler>(object, [&](auto& handler) { return handler.AcceptsDrag(travel); }))
            object = object->Parent();
        _dragged = object;
        // A drag taken by another object ends the press before the drag begins, which also rules
        // out the click. An object that drags itself stays pressed until release.
        if (object && object != _pressed.Get())
            EndPress(event);
        ForEachHandler<IDragHandler>(object, [&](auto& handler) { handler.HandleBeginDrag(event); });
    }
    ForEachHandler<IDragHandler>(_dragged.Get(), [&](auto& handler) { handler.HandleDrag(event); });
}

void PointerRouter::EndPress(const PointerEvent& event) {
    // Both references are emptied before handlers run, so the second call on release, after a drag
    // has ended the press, does nothing.
    Sink(std::exchange(_control, nullptr).Get(), false);
    ForEachHandler<IPointerUpHandler>(std::exchange(_pressed, nullptr).Get(),
                                      [&](auto& handler) { handler.HandlePointerUp(event); });
}

bool PointerRouter::Click(SceneObject& control) {
    const Ref<SceneObject> clicked = &control;
    if (!AcceptsClicks(control) || !EventSystem::IsOnFor(control))
        return false;
    const Vec2 center = control.Position();
    ForEachHandler<IPointerClickHandler>(clicked.Get(), [&](auto& handler) {
        if (handler.AcceptsClicks())
            handler.HandlePointerClick({center, center});
    });
    return true;
}

bool PointerRouter::Release(const PointerEvent& event) {
    const auto hit = Canvases::Current().HitTest(event.position);
    // Chosen before EndPress, which clears the control. The finger must come up over the same
    // control that it went down on.
    const Ref<SceneObject> clicked = !_dragged && ControlOf(Listening(hit)) == _control.Get() ? _control : nullptr;
    EndPress(event);
    ForEachHandler<IPointerClickHandler>(clicked.Get(), [&](auto& handler) {
        // Asked again for each handler, since an up handler may have changed the answer and one
        // control can hold several.
        if (handler.AcceptsClicks())
            handler.HandlePointerClick(event);
    });
    ForEachHandler<IDragHandler>(std::exchange(_dragged, nullptr).Get(),
                                 [&](auto& handler) { handler.HandleEndDrag(event); });
    return hit.has_value();
}

void PointerRouter::Scroll(Vec2 point, float notches) {
    // The wheel turns the list that goes up and down, even from over one inside it that goes sideways.
    SceneObject* object = Listening(Canvases::Current().HitTest(point));
    // A sideways list inside another view refuses the upright direction and passes the wheel on;
    // the outermost view accepts either way.
    for (; object; object = object->Parent())
        if (auto* list = object->GetComponent<ScrollView>(); list && list->IsRunning() && list->AcceptsDrag({0, 1}))
            return list->Scroll(notches);
}

} // namespace Velkor
