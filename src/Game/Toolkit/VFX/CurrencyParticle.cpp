#include "Game/Toolkit/VFX/CurrencyParticle.h"

#include "Game/Core/Audio/IVibrationManager.h"

namespace Velkor {

constexpr int MostIcons = 40;
constexpr float IconInterval = 0.025f;
constexpr float SoundInterval = 0.075f;

Task FlyingIcons::Fly(Vec2 position, int amount) {
    if (amount <= 0)
        return {};
    std::erase_if(_flights, [](const Flight& flight) { return flight.landed.GetTask().IsCompleted(); });
    const Flight& flight = _flights.emplace_back(std::min(amount, MostIcons));
    _newestFlight.Reset();
    _particleAttraction->EmitParticle(flight.count, position,
                                      {_newestFlight, [this, amount] { HandleArrival(amount); }}, IconInterval);
    return flight.landed.GetTask();
}

void FlyingIcons::HandleArrival(int amount) {
    for (Flight& flight : _flights)
        ++flight.arrived;
    // Icons left over from an earlier flight count too, so more may arrive than were sent.
    const float progress =
        Clamp01(static_cast<float>(_flights.back().arrived) / static_cast<float>(_flights.back().count));
    LerpMinusAmount(amount, progress);

    PlayHitEffect();

    // A flight that was cut short ends with the newest. Whoever waits may start another, so the list is left first.
    std::vector<Task> landed;
    for (const Flight& flight : _flights)
        if (flight.arrived >= flight.count || progress == 1)
            landed.push_back(flight.landed.GetTask());
    for (const Task& task : landed)
        if (task.IsRunning())
            task.State()->Complete();
}

void FlyingIcons::PlayHitEffect() {
    // A burst of arrivals is one patter, not a sound each.
    if (_soundLimit.Allows(SoundInterval)) {
        _audioService.Play(SfxName());
        _vibrationManager.Vibrate(VibrationMode::Selection);
    }
}

} // namespace Velkor
