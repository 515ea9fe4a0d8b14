#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/PointerHandlers.h"

namespace Velkor {

/// Makes presses, clicks and drags of the finger's moves, and hands them to the components that they concern.
class PointerRouter {
public:
    /// These two tell whether the finger met the interface.
    bool Press(const PointerEvent& event);
    bool Release(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Scroll(Vec2 point, float notches);

    /// The object that would hear of a click on `touched`, whether or not it accepts clicks now.
    static SceneObject* ControlOf(SceneObject* touched);
    static bool AcceptsClicks(SceneObject& control);
    /// Clicks the control as a tap would. False if it refuses.
    static bool Click(SceneObject& control);

private:
    void EndPress(const PointerEvent& event);

    Ref<SceneObject> _touched, _pressed, _control, _dragged;
    bool _dragDecided = false;
};

} // namespace Velkor
