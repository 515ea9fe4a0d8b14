#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Velkor {

/// The input switch of the open scene: while it is disabled, no control of that scene hears of touches. The project's
/// own canvases go on listening. A scene that never switches needs none; on a scene's root, services can be given it.
class EventSystem final : public Component {
public:
    /// The object of the topmost graphic that takes a touch there, or null. It answers while input is off, too.
    static SceneObject* HitTest(Vec2 point);
    /// Whether the controls on that object hear of touches.
    static bool IsOnFor(const SceneObject& object);

private:
    void HandleLoaded() override;
};

} // namespace Velkor
