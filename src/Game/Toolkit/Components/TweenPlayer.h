#pragma once

#include "Engine/Engine.h"

namespace Velkor {

/// Plays one authored tween on its object.
class TweenPlayer : public Component {
public:
    /// `Fade` takes `floatSettings`, `Color` takes `colorSettings`, and the others `vectorSettings`.
    enum class TweenType { Position, LocalPosition, Rotation, LocalRotation, Scale, Fade, Color };

    TweenType tweenType = TweenType::Position;
    bool playOnStart = true;
    TweenSettings<Vec3> vectorSettings;
    TweenSettings<float> floatSettings;
    TweenSettings<Color> colorSettings;
    FIELDS(tweenType, playOnStart, vectorSettings, floatSettings, colorSettings)

    /// Completes the last run first.
    void PlayTween();

private:
    void HandleStarted() override;
    Tween Start();
    Tween StartFade() const;
    Tween StartColor() const;

    Tween _currentTween;
};

} // namespace Velkor
