#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/Graphic.h"

namespace Velkor {

/// Draws the particle systems on and below its object on the canvas instead of in the world. They keep to the plane
/// of the screen, and their lengths are UI units.
class UIParticles : public Graphic {
public:
    void HandleLoaded() override;
    void Paint(UiDrawList& list) override;

private:
    std::vector<Ref<ParticleSystem>> _systems;
};

} // namespace Velkor
