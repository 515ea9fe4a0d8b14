#pragma once

#include "Game/Gameplay/LevelSystem/Projectiles/ProjectilePool.h"

namespace Velkor {

class LineRenderer;
class SphereCollider;

/// A bolt drawn from a coil to where it strikes, which hurts there for a tenth of a second and is gone in one.
class LightningProjectile : public Component {
public:
    using Pool = ProjectileMemoryPool<LightningProjectile>;

    struct Settings {
        Velkor::Color color;
        /// Ends by itself.
        Ref<SceneObject> explodeFx;
        Ref<LineRenderer> lineRenderer;
        Ref<SphereCollider> sphereCollider;
        FIELDS(color, explodeFx, lineRenderer, sphereCollider)
    };

    Settings settings;
    FIELDS(settings)

    /// Runs once, a second after it was taken.
    Callback<> OnReturn;

    void Show(Vec3 start, Vec3 end);

private:
    void HandleEnabled() override;
    Task ReturnLater();

    /// Taken again, it starts its time anew.
    TaskSlot _return;
    Task StrikeBriefly();
    void SetLineColor(Velkor::Color color);
};

} // namespace Velkor
