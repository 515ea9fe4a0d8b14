#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"

namespace Velkor {

/// A shown group is opaque and takes touches; a hidden one is clear and lets them through.
namespace CanvasGroupExtensions {

void Show(Ref<CanvasGroup> group);
/// Completes the group's tweens first.
void Hide(Ref<CanvasGroup> group);
/// Touches change at once, and the alpha follows.
Tween ShowAnimated(Ref<CanvasGroup> group, float duration);
Tween HideAnimated(Ref<CanvasGroup> group, float duration);
void SetTakesInput(Ref<CanvasGroup> group, bool value);

} // namespace CanvasGroupExtensions

} // namespace Velkor
