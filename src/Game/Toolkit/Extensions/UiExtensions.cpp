/*
 * Measures and compares UI rectangles, waits for clicks and compares colours, keeping no state
 * between calls.
 */
#include "Game/Toolkit/Extensions/UiExtensions.h"

#include "Engine/UI/Button.h"

namespace Velkor {

Rect RectTransformExtensions::WorldRect(const RectTransform& rectangle) {
    const Vec2 center = rectangle.Object().Position();
    // A negative scale swaps the corners: a width of 100 at scale -1 around x = 0 runs from 50 to
    // -50.
    const Vec2 half = rectangle.Size() * Vec2(rectangle.Object().WorldScale()) / 2.0f;
    return {center - half, center + half};
}

bool RectTransformExtensions::Overlaps(const RectTransform& a, const RectTransform& b, bool allowInverse) {
    const auto measure = [&](const RectTransform& rectangle) {
        const Rect rect = WorldRect(rectangle);
        // Puts swapped corners back in order. Left as 50 to -50, a rectangle would fail the tests
        // below against one from -10 to 10.
        return allowInverse ? Rect{glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)} : rect;
    };
    const Rect first = measure(a), second = measure(b);
    return second.max.x > first.min.x && second.min.x < first.max.x && second.max.y > first.min.y &&
           second.min.y < first.max.y;
}

Task AsyncExtensions::OnClickAsyncIfEnabled(const Button& button) {
    return button.IsInteractable() ? button.OnClick.Next() : Task();
}

bool ColorExtensions::IsEqualTo(Color a, Color b) {
    // Clamped before rounding, so 1.2 equals 1, and 0.501 and 0.502 both become 128.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return byte(a.r) == byte(b.r) && byte(a.g) == byte(b.g) && byte(a.b) == byte(b.b);
}

} // namespace Velkor
