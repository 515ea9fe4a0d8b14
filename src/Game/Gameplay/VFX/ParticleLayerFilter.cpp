#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Physics.h"

namespace Velkor {

/// Ends those particles of the system beside it that are not over the ground.
class ParticleLayerFilter : public Component {
public:
    LayerMask groundLayer;
    FIELDS(groundLayer)

private:
    // Made once for all of a pooled splat's lives.
    void HandleCreated() override { _system = Object().Require<ParticleSystem>(); }

    void LateTick() override {
        const Mat4 toWorld = _system->ToWorld();
        _system->RemoveIf([&](const Particle& particle) {
            const Vec3 position = toWorld * Vec4(particle.position, 1);
            return !Physics::Raycast({{position.x, 1, position.z}, -Axis::Up}, 10, groundLayer);
        });
    }

    Ref<ParticleSystem> _system;
};

REGISTER_COMPONENT(ParticleLayerFilter)

} // namespace Velkor
