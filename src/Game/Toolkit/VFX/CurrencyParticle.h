#pragma once

#include "Engine/Core/RateLimit.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Toolkit/VFX/ParticleAttraction.h"

namespace Velkor {

class IVibrationManager;

/// A burst of icons that ticks and sounds as they arrive. Bind one `.With` its `ParticleAttraction`.
class FlyingIcons : public Service {
protected:
    /// Completes with the last icon.
    Task Fly(Vec2 position, int amount);

private:
    struct Flight {
        int count;
        int arrived = 0;
        CompletionSource<> landed;
    };

    virtual std::string_view SfxName() const = 0;
    /// `progress` is the share of the icons that has arrived.
    virtual void LerpMinusAmount(int /*emitAmount*/, float /*progress*/) {}
    void HandleArrival(int amount);
    /// The sound and the tap of an icon that arrives.
    void PlayHitEffect();

    IAudioService& _audioService = Inject();
    IVibrationManager& _vibrationManager = Inject();
    Ref<ParticleAttraction> _particleAttraction = Inject();
    /// The newest is last, and stays after it has landed.
    std::vector<Flight> _flights;
    Scope _newestFlight{*this};
    RateLimit _soundLimit;
};

/// Lets a counter climb as icons arrive: `SetMinusAmount(amount)`, credit the amount, then `EmitParticles`.
template <class T, class TCurrency>
class CurrencyParticle : public FlyingIcons {
public:
    void SetMinusAmount(T value) { _currency.SetMinusAmount(value); }
    void EmitParticles(Vec2 position, LargeNumber currencyAmount) { EmitParticlesAsync(position, currencyAmount); }

    /// An amount beyond an `int` sends no icons.
    Task EmitParticlesAsync(Vec2 position, LargeNumber currencyAmount) {
        return currencyAmount > std::numeric_limits<int>::max() ? Task() : Fly(position, currencyAmount.ToInt());
    }

private:
    void LerpMinusAmount(int emitAmount, float progress) override {
        const float inTheAir = (1 - progress) * static_cast<float>(emitAmount);
        if constexpr (std::integral<T>)
            SetMinusAmount(RoundToInt(inTheAir));
        else
            SetMinusAmount(T(double{inTheAir}));
    }

    TCurrency& _currency = Inject();
};

class CardIconParticle : public FlyingIcons {
public:
    void EmitParticles(Vec2 position, int amount) { Fly(position, amount); }
    Task EmitParticlesAsync(Vec2 position, int amount) { return Fly(position, amount); }

private:
    std::string_view SfxName() const override { return GameAudio::UI::Pop; }
};

} // namespace Velkor
