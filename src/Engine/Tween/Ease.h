#pragma once

#include "Engine/Core/Standard.h"

namespace Velkor {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    /// Rushes to the end, falls back part of the way, and returns: a splash.
    OutFlash,
};
// clang-format on

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The tuning of the eases that leave the range from 0 to 1.
struct EaseShape {
    /// How far a Back ease swings out (the default gives a tenth), and the amplitude of an Elastic one.
    float overshoot = 1.70158f;
    /// The share of the time that one Elastic swing takes; 0 gives 0.3.
    float period = 0;
};

/// Exactly 0 at and before `t` = 0, and exactly 1 from `t` = 1 on.
float Evaluate(Ease ease, float t, EaseShape shape = {});

} // namespace Velkor
