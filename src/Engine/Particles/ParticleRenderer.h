#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Mesh.h"

namespace Velkor {

class ParticleSystem;

/// Draws the particle system of its object in the world. The system adds it, and switches it off while idle. All
/// particles that share a sprite and a blend, or a mesh, are one draw.
class ParticleRenderer : public Drawable {
public:
    void HandleCreated() override;
    void Submit(DrawList& list) const override;

private:
    void SubmitMeshes(DrawList& list) const;
    void SubmitSprites(DrawList& list) const;

    Ref<ParticleSystem> _system;
    MeshPtr _mesh;
};

} // namespace Velkor
