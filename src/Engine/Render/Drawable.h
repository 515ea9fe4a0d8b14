#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Velkor {

class DrawList;

/// Something in the world that cameras see while it is running. An override of either hook must call this one.
class Drawable : public Component {
public:
    /// Called for each camera that sees its layer, and only when a frame is drawn.
    virtual void Submit(DrawList& list) const = 0;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    friend class Renderer;

    size_t _index = 0;
};

} // namespace Velkor
