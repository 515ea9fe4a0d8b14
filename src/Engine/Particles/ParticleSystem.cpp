/*
 * Runs an effect with a clock that says when particles are due, a list of those alive, and a
 * late-tick subscription held only while there is something to do. `Restart` and `Emit` call
 * `Wake`, which subscribes `Update`. An update simulates, drops the particles whose life has
 * ended, and calls `Sleep` once the system neither plays nor holds any. `EmitDue` moves `_time` on
 * and has `Spawn` add to `_particles`. `Play`, `Stop` and `Clear` act on the whole subtree, `Emit`
 * on this system alone.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Particles/ParticleAttractor.h"
#include "Engine/Particles/ParticleRenderer.h"

namespace Velkor {
namespace {

constexpr float PrewarmStep = 0.05f;
/// An emitter that is put somewhere else does not fill the whole way with its trail.
constexpr float LongestTrailStep = 2;
constexpr float ShortestRound = 0.01f;
/// Steps of this share of a circle fill it evenly after any number of them, so a small burst is never lopsided.
constexpr float GoldenTurn = 0.618034f;

/// Apart from the game's stream, so that adding an effect never changes how a game goes.
struct ParticleRandom : System {
    RandomStream stream{~Runtime::Current().options.seed};
};

/// Here and below; unlike `GetComponentsInChildren` it allocates nothing.
void ForEachSystem(const SceneObject& root, auto visit) {
    root.ForEachComponent([&](Component& component) {
        if (auto* system = dynamic_cast<ParticleSystem*>(&component))
            visit(*system);
    });
}

} // namespace

REGISTER_OBJECT(ParticleSystem)

void ParticleSystem::HandleEnabled() {
    if (playOnEnable)
        Restart();
}

// Does not go through `EndIfDone`, so being disabled does not count as the effect's end.
void ParticleSystem::HandleDisabled() {
    _isPlaying = false;
    _particles.clear();
    Sleep();
}

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) {
        if (!system._isPlaying || !system.settings.loop)
            system.Restart();
    });
}

void ParticleSystem::Stop() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system._isPlaying = false; });
}

void ParticleSystem::Clear() {
    Stop();
    ForEachSystem(Object(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count, Vec3 offset) {
    if (!IsRunning() || count <= 0)
        return;
    for (int i = 0; i < count; ++i)
        Spawn(offset);
    Wake();
}

Mat4 ParticleSystem::ToWorld() const {
    return settings.space == ParticleSpace::Local ? Object().RenderMatrix() : Mat4(1);
}

void ParticleSystem::Restart() {
    // A system that emits nothing still plays if it has an ending, so that an update can find it
    // done and end the effect.
    const bool emitsByItself = settings.rate > 0 || settings.ratePerUnit > 0 || settings.burst > 0 ||
                               !settings.bursts.empty() || whenDone != Ending::Stay;
    if (!IsRunning() || !emitsByItself)
        return;
    _isPlaying = true;
    _time = -settings.delay;
    _owed = 0;
    _lastPosition.reset();
    Wake();
}

void ParticleSystem::Wake() {
    if (std::exchange(_isAwake, true))
        return;
    Runtime::Current().OnPhase(Phase::LateTick).Subscribe(_whileAwake, [this] { Update(); });
    if (_renderer)
        _renderer->SetEnabled(true);
    else if (!_isOnCanvas)
        _renderer = Object().AddComponent<ParticleRenderer>();
}

void ParticleSystem::Sleep() {
    if (!std::exchange(_isAwake, false))
        return;
    _whileAwake.Reset();
    if (_renderer)
        _renderer->SetEnabled(false);
}

void ParticleSystem::Update() {
    const float seconds = unscaled ? Time::RealDelta() : Time::Delta();
    if (seconds <= 0)
        return;
    // `_lastPosition` is empty from `Restart` until the first `EmitDue`, so this runs once for
    // each restart. A longest lifetime of 2 seconds takes 40 steps.
    if (prewarm && _isPlaying && !_lastPosition)
        for (int steps = CeilToInt(settings.lifetime.y / PrewarmStep); steps > 0; --steps)
            Simulate(PrewarmStep);
    Simulate(seconds);

    const size_t ended = std::erase_if(_particles, [](const Particle& one) { return one.age >= one.lifetime; });
    if (!_isPlaying && _particles.empty()) {
        // `EndIfDone` looks at `_isAwake`, this system's included, so `Sleep` has to come first.
        Sleep();
        EndIfDone();
    }
    for (size_t i = 0; _attractor && i < ended; ++i)
        _attractor->OnAttracted.Raise();
}

void ParticleSystem::Simulate(float seconds) {
    // Only an orbit needs to know where the emitter is, and finding that may mean placing it anew.
    const Particle::Pivot pivot = settings.orbit != 0 ? CurrentPivot() : Particle::Pivot{};
    // `Pull` needs ages that already include this step. Births come last because `EmitDue`
    // advances its stream itself; any earlier, those particles would move twice.
    Particle::Advance(_particles, settings, pivot, seconds);
    if (_attractor) {
        const Vec3 target = _attractor->Object().Position();
        const bool isLocal = settings.space == ParticleSpace::Local;
        _attractor->Pull(_particles, isLocal ? Object().InverseTransformPoint(target) : target, seconds);
    }
    if (_isPlaying)
        EmitDue(seconds, pivot);
}

void ParticleSystem::EmitDue(float seconds, const Particle::Pivot& pivot) {
    const Vec3 position = Object().Position();
    Vec3 wayBack = std::exchange(_lastPosition, position).value_or(position) - position;
    if (!_isOnCanvas && glm::length(wayBack) > LongestTrailStep)
        wayBack = {};

    // The loop below takes off one duration at a time, and with a duration of 0 it would not end.
    const float duration = std::max(settings.duration, ShortestRound);
    const float from = std::exchange(_time, _time + seconds);
    // Leaves out the delay, when `_time` is below 0, and whatever lies past the end of a single
    // round: with a duration of 1, a step from 0.9 to 1.1 counts as 0.1.
    const float playedSeconds = (settings.loop ? _time : std::min(_time, duration)) - std::max(from, 0.0f);
    int burst = BurstsBetween(from, _time);
    while (settings.loop && _time > duration) {
        _time -= duration;
        burst += BurstsBetween(0, _time);
    }
    // With bursts alone there is nothing to wait for after the last.
    const bool flows = settings.rate > 0 || settings.ratePerUnit > 0;
    _isPlaying =
        settings.loop || (flows && _time < duration) || BurstsBetween(_time, std::numeric_limits<float>::max()) > 0;
    // The clock and `_isPlaying` are up to date by now, so with `emission` off the round still
    // runs out, just without births.
    if (!emission || (playedSeconds <= 0 && burst == 0))
        return;

    for (int i = 0; i < burst; ++i)
        Spawn({});

    // A stream is spread over the time and the way of this frame, or it would come in clumps.
    _owed += settings.rate * std::max(playedSeconds, 0.0f) + settings.ratePerUnit * glm::length(wayBack);
    // The fraction is carried over: at a rate of 50 and 0.03 seconds a frame, 1.5 are owed, so 1
    // is born now and 2 in the next frame.
    const int count = FloorToInt(_owed);
    _owed -= static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // For a count of 4 this is 0.75, 0.5, 0.25 and 0: the last is born now, the first three
        // quarters of a frame ago and that far back along the way.
        const float earliness = static_cast<float>(count - 1 - i) / static_cast<float>(count);
        Particle& particle = Spawn({});
        if (settings.space == ParticleSpace::World)
            particle.position += wayBack * earliness;
        particle.Advance(settings, pivot, seconds * earliness);
    }
}

// Counts `from` but not `to`, so windows that follow one another count a burst on their border
// once: one at 0.5 falls in 0.5 to 0.7, not in 0.3 to 0.5.
int ParticleSystem::BurstsBetween(float from, float to) const {
    int count = from <= 0 && to > 0 ? settings.burst : 0;
    for (const Vec2& burst : settings.bursts)
        count += from <= burst.x && to > burst.x ? RoundToInt(burst.y) : 0;
    return count;
}

Particle& ParticleSystem::Spawn(Vec3 offset) {
    RandomStream& random = Runtime::Get<ParticleRandom>().stream;
    _turn = glm::fract(_turn + GoldenTurn + random.Range(-0.01f, 0.01f));
    Particle particle = Particle::Draw(settings, _isOnCanvas, _turn, random);
    particle.color = particle.color * _startColor;
    particle.size *= _startSize;
    particle.position += offset;
    if (_startFrame && !settings.sprite.empty())
        particle.frame = static_cast<int>(static_cast<size_t>(*_startFrame) % settings.sprite.size());

    // World particles do not follow the emitter, so its scale, place and rotation are worked in at
    // birth; local ones get them from `ToWorld` when drawn.
    if (settings.space == ParticleSpace::World) {
        const Vec3 scale = glm::abs(Object().WorldScale());
        particle.scale = std::max(scale.x, scale.y);
        particle.position = Object().TransformPoint(particle.position);
        particle.velocity = Object().Rotation() * particle.velocity * particle.scale;
    }
    // The reference holds only until the next birth, as the vector may move its contents.
    return _particles.emplace_back(particle);
}

Particle::Pivot ParticleSystem::CurrentPivot() const {
    const Vec3 axis = _isOnCanvas ? Axis::Forward : Normalized(settings.direction);
    if (settings.space == ParticleSpace::Local)
        return {{}, axis};
    return {Object().Position(), Object().Rotation() * axis};
}

void ParticleSystem::EndIfDone() {
    // The last to finish may lie below the one that ends the effect.
    for (SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* system = object->GetComponent<ParticleSystem>();
        if (!system || system->whenDone == Ending::Stay)
            continue;
        bool isDone = true;
        // One part still awake anywhere below `object` puts off the ending, and that part repeats
        // this check when it falls asleep in its own update.
        ForEachSystem(*object, [&](const ParticleSystem& part) { isDone = isDone && !part._isAwake; });
        if (isDone)
            system->whenDone == Ending::Destroy ? object->Destroy() : object->SetActive(false);
    }
}

} // namespace Velkor
