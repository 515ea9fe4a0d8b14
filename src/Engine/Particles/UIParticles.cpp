/*
 * Hands particle systems over from the world to the canvas: loading claims and flags them, and
 * each paint draws their particles as turned sprites, tinted by the graphic's own colour.
 */
#include "Engine/Particles/UIParticles.h"

#include "Engine/UI/UiDrawList.h"

namespace Velkor {

REGISTER_COMPONENT(UIParticles)

void UIParticles::HandleLoaded() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) {
        // A nested UIParticles claims the systems below itself, so that none is listed, and
        // painted, by two of them.
        if (system->Object().GetComponentInParents<UIParticles>() == this) {
            system->_isOnCanvas = true;
            _systems.emplace_back(system);
        }
    }
}

void UIParticles::Paint(UiDrawList& list) {
    const auto inherited = list.state;
    for (const Ref<ParticleSystem>& system : _systems) {
        if (!system || system->Particles().empty() || system->settings.sprite.empty())
            continue;
        const ParticleSettings& settings = system->settings;
        list.state.transform = Affine::Of(system->ToWorld());
        list.state.additive = inherited.additive || settings.additive;
        for (const Particle& particle : system->Particles()) {
            const Particle::Card card = particle.CardNow(settings, 1, particle.velocity);
            list.DrawTurned(Sprite(settings.sprite[particle.frame].Shared()), particle.position, card.size,
                            card.degrees, particle.ColorNow(settings) * GetColor());
        }
    }
    // Later painting must not inherit the last system's transform or blending.
    list.state = inherited;
}

} // namespace Velkor
