#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Render/Renderer.h"

namespace Velkor {

/// How the world is drawn, which a player may trade for a smoother frame rate.
class IGraphicsPreferences {
public:
    virtual ~IGraphicsPreferences() = default;

    virtual const Reactive<Multisampling>& EdgeSmoothing() const = 0;
    virtual void SetEdgeSmoothing(Multisampling value) = 0;
};

} // namespace Velkor
