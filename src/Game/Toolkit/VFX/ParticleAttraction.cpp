/*
 * Emits icons one at a time and tells its listeners of each arrival. The object is switched on for
 * a run and off some time after the last icon is sent. A new run replaces the earlier task, and
 * with it the pending switch-off.
 */
#include "Game/Toolkit/VFX/ParticleAttraction.h"

#include "Engine/Particles/ParticleAttractor.h"
#include "Engine/UI/Canvases.h"

namespace Velkor {

REGISTER_COMPONENT(ParticleAttraction)

constexpr float LingerSeconds = 5;

void ParticleAttraction::HandleInjected() {
    Object().SetActive(false);
    attractor->OnAttracted.Subscribe(*this, [this] {
        // Walks a copy, because a listener may start another emission, which changes the list.
        for (const Callback<>& listener : std::vector(_listeners))
            listener();
    });
}

void ParticleAttraction::EmitParticle(int amount, Vec2 position, Callback<> onAttract, float delay) {
    Object().SetActive(true);
    Canvases::Current().Settle();
    if (alignToCurrencyView)
        attractor->Object().SetPosition(currencyViewTransform->Position());
    canvasParticles->SetPosition({position, 0});
    std::erase_if(_listeners, std::logical_not());
    _listeners.push_back(std::move(onAttract));
    _emission = Emit(amount, delay);
}

Task ParticleAttraction::Emit(int amount, float delay) {
    for (int i = 0; i < amount; ++i) {
        particleSystem->Emit(1);
        co_await Delay(delay);
    }
    // An icon has this long to land before the object goes off.
    co_await Delay(LingerSeconds);
    Object().SetActive(false);
}

} // namespace Velkor
