#pragma once

#include "Engine/Path/PathComponent.h"
#include "Engine/Scene/References.h"

namespace Velkor {

/// The base of components that build something along a path, and again whenever it changes.
class PathSceneTool : public Component {
public:
    /// The one on this object or the nearest above it, unless another is named.
    OptionalRef<PathComponent> pathComponent;
    FIELDS(pathComponent)

    virtual void PathUpdated(bool isPreview) = 0;

    /// Call it after editing fields: follows `pathComponent`, if that is another one now, and builds again.
    void ApplySettings();

protected:
    void HandleLoaded() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    Ref<PathComponent> _subscribedPathComponent;
    Scope _subscription{*this};
};

} // namespace Velkor
