/*
 * Fits the game's upright part into the window and converts points between window pixels, whose y
 * runs down, and UI units, whose y runs up.
 */
#include "Engine/Render/Screen.h"

namespace Velkor {

void Screen::SetWindowSize(glm::ivec2 pixels) {
    pixels = glm::max(pixels, 1);
    if (pixels == _windowSize)
        return;
    _windowSize = pixels;
    // A 1920 by 1080 window gives a viewport of 810 by 1080, and _size below becomes 1440 by 1920.
    _viewportSize = glm::clamp(glm::ivec2(pixels.y * 3 / 4, pixels.x * 21 / 9), glm::ivec2(1), pixels);
    const Vec2 viewport = _viewportSize;
    _size = glm::max(ReferenceSize,
                     Vec2(ReferenceSize.y * viewport.x / viewport.y, ReferenceSize.x * viewport.y / viewport.x));
    OnResized.Raise();
}

Vec2 Screen::UiToWindow(Vec2 point) const {
    const Vec2 fromBottom = point * Vec2(_viewportSize) / _size + Vec2(ViewportOrigin());
    return {fromBottom.x, static_cast<float>(_windowSize.y) - fromBottom.y};
}

Vec2 Screen::WindowToUi(Vec2 pixel) const {
    return (Vec2(pixel.x, static_cast<float>(_windowSize.y) - pixel.y) - Vec2(ViewportOrigin())) / PixelsPerUnit();
}

} // namespace Velkor
