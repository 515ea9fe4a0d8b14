#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/PointerHandlers.h"

namespace Velkor {

/// Shrinks its object under the finger, unless a `Button` on that object refuses clicks.
class ButtonTweener : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ease downEase = Ease::OutSine;
    Ease upEase = Ease::InOutSine;
    Vec3 baseScale{1};
    Vec3 targetScale{0.9f};
    float downDuration = 0.15f;
    float upDuration = 0.25f;
    FIELDS(downEase, upEase, baseScale, targetScale, downDuration, upDuration)

    void HandlePointerDown(const PointerEvent&) override;
    void HandlePointerUp(const PointerEvent&) override { Release(); }

protected:
    virtual bool IsButtonReady() const;

private:
    /// A button that turns grey under the finger must not stay small.
    void HandleDisabled() override { Release(); }
    void Release();

    bool _isPressed = false;
};

} // namespace Velkor
