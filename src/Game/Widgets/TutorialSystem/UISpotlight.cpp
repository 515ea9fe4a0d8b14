/*
 * Keeps a target rectangle and the hole drawn in the image in step: a change of place, radius or
 * softness goes through UpdateHole. Showing and hiding switch touches at once and fade the
 * darkness after.
 */
#include "Game/Widgets/TutorialSystem/UISpotlight.h"

namespace Velkor {

REGISTER_COMPONENT(UISpotlight)

constexpr float FadeSeconds = 0.33f;

void UISpotlight::HandleCreated() {
    image->SetAlpha(0);
    UpdateHole();
}

void UISpotlight::SetPosition(Vec2 screenPosition) {
    target->Object().SetPosition({screenPosition, 0});
    UpdateHole();
}

void UISpotlight::SetSpotlightSettings(float radius, float softness) {
    _radius = radius;
    _softness = softness;
    UpdateHole();
}

void UISpotlight::Show(float fade) {
    image->SetRaycastTarget(true);
    Tween::Alpha(image, fade, FadeSeconds, Ease::OutQuart);
}

void UISpotlight::Hide() {
    image->SetRaycastTarget(false);
    Tween::Alpha(image, 0, FadeSeconds, Ease::OutQuart);
}

void UISpotlight::UpdateHole() {
    target->SetSize(Vec2(rectBaseSize * _radius));
    // At the default values, a radius of 0.05 gives 150 units and a softness of 0.15 gives 450.
    image->SetHole({target->ScreenRect().Center(), _radius * unitLength, _softness * unitLength});
}

} // namespace Velkor
