#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Image.h"

namespace Velkor {

/// Darkens the screen but for a soft round hole. Radius and softness are shares of `unitLength`.
class UISpotlight : public Component {
public:
    /// Follows the hole, for a `TutorialHoleRaycastBlocker` to let touches through.
    Ref<RectTransform> target;
    /// Shows the `hole` sprite over the whole screen.
    Ref<Image> image;
    /// The size of `target` at a radius of 1.
    float rectBaseSize = 100;
    float unitLength = 3000;
    FIELDS(target, image, rectBaseSize, unitLength)

    void SetPosition(Vec2 screenPosition);
    void SetSpotlightSettings(float radius, float softness);
    /// `fade` is how dark it gets.
    void Show(float fade);
    void Hide();

private:
    void HandleCreated() override;
    void UpdateHole();

    float _radius = 0.05f;
    float _softness = 0.15f;
};

} // namespace Velkor
