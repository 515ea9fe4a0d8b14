#include "Engine/Tween/Ease.h"

#include "Engine/Core/Math.h"

namespace Velkor {
namespace {

// In the order of `Ease`, where each has an In, an Out and an InOut form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };
constexpr int Forms = 3;
static_assert(static_cast<int>(Ease::InBounce) == 1 + static_cast<int>(Family::Bounce) * Forms);

/// A dropped ball: a fall and three hops, each a quarter as high as the one before.
float Bounce(float t) {
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (x < 1)
        return hop(0, 1);
    if (x < 2)
        return hop(1.5f, 1.0f / 4);
    return x < 2.5f ? hop(2.25f, 1.0f / 16) : hop(2.625f, 1.0f / 64);
}

float Elastic(float t, EaseShape shape) {
    const float period = shape.period > 0 ? shape.period : 0.3f;
    const float amplitude = std::max(shape.overshoot, 1.0f);
    const float phase = std::asin(1 / amplitude);
    return amplitude * std::exp2(10 * (t - 1)) * std::sin((1 - t) * 2 * Pi / period + phase);
}

float In(Family family, float t, EaseShape shape) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Back: return t * t * ((shape.overshoot + 1) * t - shape.overshoot);
    case Family::Elastic: return Elastic(t, shape);
    case Family::Bounce: return 1 - Bounce(1 - t);
    }
    return t;
}

float Flash(float t) {
    constexpr float Peak = 0.6f, Dip = 0.15f;
    if (t < Peak)
        return Evaluate(Ease::OutQuad, t / Peak);
    return 1 - Dip * std::sin((t - Peak) / (1 - Peak) * Pi);
}

} // namespace

float Evaluate(Ease ease, float t, EaseShape shape) {
    t = Clamp01(t);
    if (t == 0 || t == 1 || ease == Ease::Linear)
        return t;
    if (ease == Ease::OutFlash)
        return Flash(t);

    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / Forms);
    switch (static_cast<Form>(index % Forms)) {
    case Form::In: return In(family, t, shape);
    case Form::Out: return 1 - In(family, 1 - t, shape);
    case Form::InOut: break;
    }
    // Each half has half the height, so it needs a harder pull to swing out as far.
    if (family == Family::Back)
        shape.overshoot *= 1.525f;
    return t < 0.5f ? In(family, 2 * t, shape) / 2 : 1 - In(family, 2 - 2 * t, shape) / 2;
}

} // namespace Velkor
