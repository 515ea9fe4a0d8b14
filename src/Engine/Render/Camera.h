#pragma once

#include "Engine/Render/Lighting.h"
#include "Engine/Render/Picture.h"
#include "Engine/Render/Viewpoint.h"
#include "Engine/Scene/SceneObject.h"

namespace Velkor {

/// Looks along its object's forward axis. Whatever it shows at 9:16 stays in sight on a taller or a wider screen.
class Camera : public Component {
public:
    /// From the bottom to the top of a 9:16 screen, or of its target.
    float fieldOfView = 30;
    float near = 0.5f, far = 200;
    /// A clear one leaves what earlier cameras drew.
    Color background{0, 0, 0, 0};
    /// Makes the background a gradient.
    std::optional<Color> backgroundTop;
    LayerMask layers;
    /// Greater is drawn later.
    int depth = 0;
    /// The screen when empty.
    Asset<RenderImage> target;
    FIELDS(fieldOfView, near, far, background, backgroundTop, layers, depth, target)

    /// The first running camera that draws on the screen, or null.
    static Camera* Main();

    Viewpoint CurrentView() const;
    /// UI units from the bottom left corner; z is the depth, which is negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const { return CurrentView().Project(point); }
    Ray ScreenToRay(Vec2 point) const { return CurrentView().RayThrough(point); }

    void HandleEnabled() override;
    void HandleDisabled() override;
};

/// The light of the cameras that see its layer; of several, the latest. It shines along its object's forward axis, or
/// the standard way while that is not turned.
class Sun : public Component {
public:
    Lighting lighting;

    void Describe(auto& fields) {
        fields.AddAll("color, intensity, sky, ground, rim, shadows, softness", lighting.color, lighting.intensity,
                      lighting.sky, lighting.ground, lighting.rim, lighting.shadows, lighting.softness);
    }

    Lighting CurrentLighting() const;

    void HandleEnabled() override;
    void HandleDisabled() override;
};

} // namespace Velkor
