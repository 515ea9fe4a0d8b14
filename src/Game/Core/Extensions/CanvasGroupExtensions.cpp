/*
 * Shows and hides canvas groups, at once or with a fade, switching their input along with their
 * alpha.
 */
#include "Game/Core/Extensions/CanvasGroupExtensions.h"

namespace Velkor {

namespace CanvasGroupExtensions {

void Show(Ref<CanvasGroup> group) {
    group->SetAlpha(1);
    SetTakesInput(group, true);
}

void Hide(Ref<CanvasGroup> group) {
    // Must precede the alpha: completing a running fade-in would otherwise leave the group
    // visible.
    Tween::CompleteAll(group);
    group->SetAlpha(0);
    SetTakesInput(group, false);
}

Tween ShowAnimated(Ref<CanvasGroup> group, float duration) {
    SetTakesInput(group, true);
    return Tween::Alpha(group, 1, duration);
}

Tween HideAnimated(Ref<CanvasGroup> group, float duration) {
    SetTakesInput(group, false);
    return Tween::Alpha(group, 0, duration);
}

void SetTakesInput(Ref<CanvasGroup> group, bool value) {
    // Both flags change together, or an invisible group could still catch touches meant for what
    // lies behind it.
    group->SetInteractable(value);
    group->SetBlocksRaycasts(value);
}

} // namespace CanvasGroupExtensions

} // namespace Velkor
