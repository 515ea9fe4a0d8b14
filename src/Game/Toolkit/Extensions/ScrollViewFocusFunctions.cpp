/*
 * Works out the normalized scroll position that brings a point of the content to the middle of the
 * viewport, then sets it at once or glides to it. An item is first turned into a point, so both
 * kinds of focus share one calculation. The async forms compute their target once, before the
 * glide, and do not follow content that changes meanwhile.
 */
#include "Game/Toolkit/Extensions/ScrollViewFocusFunctions.h"

#include "Engine/UI/Canvases.h"

namespace Velkor {

namespace ScrollViewFocusFunctions {

Vec2 CalculateFocusedScrollPosition(const ScrollView& view, Vec2 point) {
    Canvases::Current().Settle();
    const Ref<RectTransform> content = view.ContentRect();
    const Vec2 scale = content->Object().LocalScale();
    const Vec2 viewport = content->ParentRect().Size();
    // How far the content can move. An axis where it fits has none, and keeps its position rather
    // than divide by zero.
    const Vec2 travel = content->Size() * scale - viewport;
    Vec2 position = view.NormalizedPosition();
    // Content of 1000 at scale 1 in a viewport of 200 has a travel of 800. Point 500 gives (500 -
    // 100) / 800 = 0.5, while point 50 gives less than 0 and is clamped to the edge.
    for (int axis : {0, 1})
        if ((axis == 0 ? view.IsHorizontal() : view.IsVertical()) && travel[axis] > 0)
            position[axis] = Clamp01((point[axis] * scale[axis] - viewport[axis] / 2) / travel[axis]);
    return position;
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& view, const RectTransform& item, Vec2 offset) {
    // The item may have been added in this very frame.
    Canvases::Current().Settle();
    const Ref<RectTransform> content = view.ContentRect();
    // Goes through world space, so the item may be nested at any depth in the content.
    const Vec2 center = content->ToLocal(item.Object().TransformPoint({item.LocalRect().Center(), 0}));
    return CalculateFocusedScrollPosition(view, center - content->LocalRect().min + offset);
}

void FocusAtPoint(ScrollView& view, Vec2 point) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, point));
}

void FocusOnItem(ScrollView& view, const RectTransform& item) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

// The task keeps `view` by reference, so the view must outlive the glide.
Task LerpToScrollPositionAsync(ScrollView& view, Vec2 target, float speed) {
    const Vec2 start = view.NormalizedPosition();
    // A speed of zero or less skips the loop and jumps to the target, where it would otherwise
    // never end.
    for (float t = 0; speed > 0 && t < 1; t += speed * Time::RealDelta()) {
        view.SetNormalizedPosition(Lerp(start, target, Evaluate(Ease::OutQuad, t)));
        co_await NextFrame();
    }
    // The loop stops without drawing the step at which `t` reaches 1, so the exact end is set
    // here.
    view.SetNormalizedPosition(target);
}

Task FocusAtPointAsync(ScrollView& view, Vec2 point, float speed) {
    return LerpToScrollPositionAsync(view, CalculateFocusedScrollPosition(view, point), speed);
}

Task FocusOnItemAsync(ScrollView& view, const RectTransform& item, float speed, Vec2 offset) {
    return LerpToScrollPositionAsync(view, CalculateFocusedScrollPosition(view, item, offset), speed);
}

} // namespace ScrollViewFocusFunctions

} // namespace Velkor
