#pragma once

#include "Engine/Particles/Particle.h"
#include "Engine/Scene/SceneObject.h"

namespace Velkor {

class ParticleAttractor;

/// Emits and moves particles. It takes no part in the frame while it has nothing to do, and never draws on the game's
/// random numbers. Deactivating it removes its particles, and activating it starts it over.
class ParticleSystem final : public Component {
public:
    enum class Ending { Stay, Deactivate, Destroy };

    ParticleSettings settings;
    bool playOnEnable = true;
    bool emission = true;
    /// A loop that looks, from its first frame, as if it had always run.
    bool prewarm = false;
    /// Goes on while the game is paused.
    bool unscaled = false;
    /// What becomes of its object when it and the systems below it have finished.
    Ending whenDone = Ending::Stay;

    void Describe(auto& fields) {
        settings.Describe(fields);
        fields.AddAll("playOnEnable, emission, prewarm, unscaled, whenDone", playOnEnable, emission, prewarm, unscaled,
                      whenDone);
    }

    /// These three reach the systems below it too. `Play` starts over, unless it is a loop that is playing already.
    void Play();
    /// Particles that are under way live on.
    void Stop();
    /// Stops, and removes its particles.
    void Clear();
    bool IsPlaying() const { return _isPlaying; }

    /// At once, playing or not, but only while active.
    void Emit(int count) { Emit(count, {}); }
    /// `offset` is in its own space.
    void Emit(int count, Vec3 offset);

    /// While off, it plays on but emits nothing by itself.
    void SetEmissionEnabled(bool enabled) { emission = enabled; }
    void SetDuration(float seconds) { settings.duration = seconds; }
    /// Multiplies the colour of the particles to come.
    void SetStartColor(Color color) { _startColor = color; }
    /// The particles to come all take this one of its sprites, counted round and round.
    void SetStartFrame(int index) { _startFrame = index; }
    /// Multiplies the size of the particles to come.
    void SetStartSizeMultiplier(float factor) { _startSize = factor; }

    std::span<const Particle> Particles() const { return _particles; }
    void RemoveIf(auto isUnwanted) { std::erase_if(_particles, isUnwanted); }
    /// From the space that the particles are in to the world.
    Mat4 ToWorld() const;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    friend ParticleAttractor;
    friend class UIParticles;

    void Restart();
    void Wake();
    void Sleep();
    void Update();
    void Simulate(float seconds);
    void EmitDue(float seconds, const Particle::Pivot& pivot);
    int BurstsBetween(float from, float to) const;
    Particle& Spawn(Vec3 offset);
    Particle::Pivot CurrentPivot() const;
    void EndIfDone();

    std::vector<Particle> _particles;
    Scope _whileAwake{*this};
    Ref<ParticleAttractor> _attractor;
    /// Draws it in the world; made when first needed.
    Ref<Component> _renderer;
    Color _startColor;
    std::optional<int> _startFrame;
    float _startSize = 1;
    /// Into the present round; below 0 during the delay.
    float _time = 0;
    /// The part of a particle that the rates have not yet paid out.
    float _owed = 0;
    float _turn = 0;
    /// Empty until the first frame of playing, as callers place an effect after they activate it.
    std::optional<Vec3> _lastPosition;
    bool _isPlaying = false;
    bool _isAwake = false;
    bool _isOnCanvas = false;
};

} // namespace Velkor
