#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/ScrollView.h"

namespace Velkor {

/// Scrolls so that a point or an item comes as near to the view's centre as it can. Points and offsets are in the
/// content's units, from its bottom left corner. A glide takes 1 / `speed` real seconds; cancel its task to stop it.
namespace ScrollViewFocusFunctions {

Vec2 CalculateFocusedScrollPosition(const ScrollView& view, Vec2 point);
Vec2 CalculateFocusedScrollPosition(const ScrollView& view, const RectTransform& item, Vec2 offset = {});

void FocusAtPoint(ScrollView& view, Vec2 point);
void FocusOnItem(ScrollView& view, const RectTransform& item);

Task LerpToScrollPositionAsync(ScrollView& view, Vec2 target, float speed);
Task FocusAtPointAsync(ScrollView& view, Vec2 point, float speed);
Task FocusOnItemAsync(ScrollView& view, const RectTransform& item, float speed, Vec2 offset = {});

} // namespace ScrollViewFocusFunctions

} // namespace Velkor
