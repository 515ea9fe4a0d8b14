/*
 * Turns the system's particles into draws, as meshes if `HandleCreated` found one and otherwise as
 * sprites. The mesh is looked up at creation alone, so a later change of `settings.mesh` has no
 * effect here. Both ways go from the simulation's space to the world through `ToWorld`, which is
 * the identity for particles simulated in the world; their own `scale` already carries the
 * emitter's.
 */
#include "Engine/Particles/ParticleRenderer.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/MeshBuilder.h"

namespace Velkor {

void ParticleRenderer::HandleCreated() {
    _system = GetComponent<ParticleSystem>();
    if (_system->settings.mesh)
        _mesh = MeshBuilder::MeshOf(_system->settings.mesh);
}

void ParticleRenderer::Submit(DrawList& list) const {
    if (_mesh)
        SubmitMeshes(list);
    else if (_system && !_system->settings.sprite.empty())
        SubmitSprites(list);
}

void ParticleRenderer::SubmitMeshes(DrawList& list) const {
    const ParticleSettings& settings = _system->settings;
    const Mat4 toWorld = _system->ToWorld();
    const DrawPass pass{.blend = settings.additive ? Blend::Additive : Blend::Opaque,
                        .order = settings.order,
                        .lit = !settings.additive,
                        .receiveShadows = false};

    for (const Particle& particle : _system->Particles()) {
        const Vec2 size = particle.SizeNow(settings);
        Vec3 scale(size.x, size.y, size.x);
        Quat rotation;
        if (const float speed = glm::length(particle.velocity); settings.stretch > 0 && speed > 0) {
            rotation = LookRotation(particle.velocity);
            // At a size of 0.5, a speed of 4 and a stretch of 0.25 the factor is 1 + 1 / 0.5 = 3,
            // so a length of 0.5 becomes 1.5, longer by the 1 unit covered. The lower limit on the
            // divisor is for particles of no size.
            scale.z *= 1 + speed * settings.stretch / std::max(particle.size * particle.scale, 0.001f);
        } else {
            const bool isUpright = settings.facing == ParticleFacing::Ground;
            rotation = Euler({isUpright ? 0 : particle.angle, particle.phase * 360 + particle.angle, 0});
        }
        const Mat4 matrix = PlacedIn(toWorld, particle.position, rotation, scale);
        list.Add(*_mesh, pass, matrix, {.color = particle.ColorNow(settings)});
    }
}

void ParticleRenderer::SubmitSprites(DrawList& list) const {
    const ParticleSettings& settings = _system->settings;
    const Mat4 toWorld = _system->ToWorld();
    const float scale = glm::length(toWorld[0]);
    const bool isFlat = settings.facing == ParticleFacing::Ground;
    const Vec3 right = isFlat ? Axis::Right : list.CurrentView().Right();
    const Vec3 up = isFlat ? Axis::Forward : list.CurrentView().Up();
    DrawPass pass{
        .blend = settings.additive ? Blend::Additive : Blend::Transparent, .order = settings.order, .lit = false};

    for (const Particle& particle : _system->Particles()) {
        // A w of 0 turns and scales the velocity without shifting it. The dot products keep the
        // part seen in the plane, so flight straight at the camera stretches nothing.
        const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
        const Particle::Card card =
            particle.CardNow(settings, scale, {glm::dot(velocity, right), glm::dot(velocity, up)});
        const float cos = std::cos(glm::radians(card.degrees)), sin = std::sin(glm::radians(card.degrees));
        const Vec3 x = (right * cos + up * sin) * (card.size.x / 2), y = (up * cos - right * sin) * (card.size.y / 2);
        Vec3 center = toWorld * Vec4(particle.position, 1);
        // Brought nearer, a sprite that stands on the ground is not cut off by it.
        if (!isFlat)
            center += Normalized(list.CurrentView().position - center) * (card.size.x / 2);
        const Color color = particle.ColorNow(settings);
        const auto corner = [&](Vec3 offset, Vec2 uv) { return Vertex{center + offset, Axis::Up, uv, color}; };

        // `frame` was picked from the list as it stood at birth, so the list must not shrink while
        // particles live.
        pass.texture = &*settings.sprite[particle.frame];
        list.AddQuad(pass,
                     {corner(y - x, {0, 0}), corner(y + x, {1, 0}), corner(x - y, {1, 1}), corner(-x - y, {0, 1})});
    }
}

} // namespace Velkor
