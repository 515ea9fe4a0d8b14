#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"

namespace Velkor {

/// The window, and the upright part of it that the game fills: from 9:21 to 3:4, centred.
class Screen : public System {
public:
    /// The screen is never smaller than this in UI units, and is just this at 9:16.
    static inline const Vec2 ReferenceSize{1080, 1920};

    Screen() { SetWindowSize({540, 960}); }

    /// In UI units.
    static Vec2 Size() { return Runtime::Get<Screen>()._size; }

    /// In pixels; the host keeps it up to date.
    void SetWindowSize(glm::ivec2 pixels);
    glm::ivec2 WindowSize() const { return _windowSize; }
    /// The game's part of the window, in pixels from its bottom left corner.
    glm::ivec2 ViewportOrigin() const { return (_windowSize - _viewportSize) / 2; }
    glm::ivec2 ViewportSize() const { return _viewportSize; }
    float PixelsPerUnit() const { return static_cast<float>(_viewportSize.y) / _size.y; }

    /// From pixels off the window's top left corner to UI units off the game's bottom left one.
    Vec2 WindowToUi(Vec2 pixel) const;
    Vec2 UiToWindow(Vec2 point) const;

    Event<> OnResized;

private:
    glm::ivec2 _windowSize, _viewportSize;
    Vec2 _size;
};

} // namespace Velkor
