/*
 * Folds an effect's fields into the inherited state, and paints its drifting pattern through the
 * draw list. `children` decides which of Affect and AffectOwn does the work, so the effect is
 * applied by one of them and never by both.
 */
#include "Engine/UI/UIEffect.h"

#include "Engine/UI/UiDrawList.h"

namespace Velkor {

REGISTER_COMPONENT(UIEffect)

/// The share of its period that a shine spends crossing.
constexpr float SweepShare = 0.4f;

void UIEffect::Affect(Inherited& state) const {
    if (children)
        Apply(state);
}

void UIEffect::AffectOwn(Inherited& state) const {
    if (!children)
        Apply(state);
}

void UIEffect::Apply(Inherited& state) const {
    // Of nested effects the strongest grey wins, whereas brightness adds up and tints multiply.
    state.grey = std::max(state.grey, Clamp01(grey));
    state.brightness = Clamp01(state.brightness + brightness);
    state.tint = state.tint * Lerp(Color(), tint, tintAmount);

    // At a speed of 0.4 a period lasts 2.5 seconds. The position reaches 1 after the first second,
    // and the return below makes the other 1.5 the pause.
    const float position =
        shineSpeed != 0 ? float(glm::fract(Time::RealNow() * shineSpeed)) / SweepShare : shinePosition;
    if (shine <= 0 || position <= 0 || position >= 1)
        return;
    const Rect rect = state.transform.Bounds(Rectangle().LocalRect());
    const Vec2 across = glm::normalize(Vec2(1, -0.45f));
    const float half = std::max(rect.Size().x * shineWidth / 2, 1.0f);
    // Half the rectangle's extent along the band's direction plus half the band, so that at 0 and
    // 1 the band lies just outside.
    const float reach = glm::dot(rect.Size() * 0.5f, glm::abs(across)) + half;
    const float middle = glm::dot(rect.Center(), across) + Lerp(-reach, reach, position);
    // Dividing by `half` puts the band's edges at -1 and 1.
    state.shine = {across / half, -middle / half, shine};
}

void UIEffect::PaintPattern(UiDrawList& list, const Rect& rect, float radius) const {
    if (!pattern)
        return;
    // The list's clip stays narrowed after this call; restoring it is up to the caller.
    list.state.ClipTo(rect, radius);
    // Staggered rows repeat after two steps, so wrapping there is seamless: 360 by 260 units with
    // the default spacing.
    const Vec2 drift =
        glm::mod(glm::dvec2(patternSpeed) * Time::RealNow(), glm::dvec2(glm::max(patternSpacing, patternSize)) * 2.0);
    list.Draw(pattern, rect, patternColor,
              {.mode = ImageMode::Tiled, .tiling = {Vec2(patternSize), patternSpacing, drift, true}});
}

} // namespace Velkor
