/*
 * Keeps a tool subscribed to one path while it is enabled, and has it build on enabling, on
 * applied settings and on each change of the path.
 */
#include "Engine/Path/PathSceneTool.h"

namespace Velkor {

void PathSceneTool::ApplySettings() {
    if (IsRunning() && _subscribedPathComponent != pathComponent) {
        _subscribedPathComponent = pathComponent;
        _subscription.Reset();
        if (pathComponent)
            pathComponent->OnPathChanged.Subscribe(_subscription, [this](bool isPreview) { PathUpdated(isPreview); });
    }
    PathUpdated(false);
}

void PathSceneTool::HandleLoaded() {
    if (!pathComponent)
        pathComponent = Object().GetComponentInParents<PathComponent>();
}

void PathSceneTool::HandleEnabled() {
    ApplySettings();
}

void PathSceneTool::HandleDisabled() {
    _subscription.Reset();
    // Forgotten too, or enabling again would find the same path and not subscribe.
    _subscribedPathComponent = nullptr;
}

} // namespace Velkor
