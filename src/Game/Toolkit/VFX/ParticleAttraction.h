#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class ParticleAttractor;
class ParticleSystem;

/// Sends icons, one by one, from a point of the screen to its attractor. Its object is active only while they fly.
class ParticleAttraction : public Component {
public:
    /// Is moved to where the icons start.
    Ref<SceneObject> canvasParticles;
    Ref<ParticleSystem> particleSystem;
    Ref<ParticleAttractor> attractor;
    /// Moves the attractor onto `currencyViewTransform` before each emission.
    bool alignToCurrencyView = false;
    OptionalRef<SceneObject> currencyViewTransform;
    FIELDS(canvasParticles, particleSystem, attractor, alignToCurrencyView, currencyViewTransform)

    /// What an earlier emission has not yet sent is dropped. `onAttract` hears of every arrival from now on, whichever
    /// emission the icon is of, for as long as its owner lives.
    void EmitParticle(int amount, Vec2 position, Callback<> onAttract, float delay);

private:
    void HandleInjected() override;
    Task Emit(int amount, float delay);

    std::vector<Callback<>> _listeners;
    TaskSlot _emission;
};

} // namespace Velkor
