#include "Engine/Core/Runtime.h"

#include "Engine/Core/TimeHolds.h"

namespace Velkor {
namespace {

/// A longer frame slows the game down, so that catching up cannot make the next frame longer still.
constexpr double LongestFrame = 0.1;

} // namespace

const Event<>& System::OnPhase(Phase phase) {
    return Runtime::Current().OnPhase(phase);
}

Runtime::Runtime(RuntimeOptions runtimeOptions) : options(std::move(runtimeOptions)), random(options.seed) {
    log.echoFrom = options.echoLogFrom;
    clock.simulatedStart = options.startTime;
    clock.utcOffset = options.utcOffset;
    MakeCurrent();
}

Runtime::~Runtime() {
    Runtime* other = _current == this ? nullptr : _current;
    MakeCurrent();
    OnQuitting.Raise();
    Run(Phase::Shutdown);
    while (!_creationOrder.empty()) {
        const size_t index = _creationOrder.back();
        _creationOrder.pop_back();
        _systems[index]->Retire();
        delete _systems[index];
        _systems[index] = nullptr;
    }
    // Nothing that it made may outlive it.
    if (const std::string survivors = Census::Survivors(this); !survivors.empty()) {
        log.Write(LogLevel::Error, "Alive after the runtime ended: " + survivors);
        _survivors += (_survivors.empty() ? "" : "\n") + survivors;
    }
    _current = other;
    Census::runtime = other;
}

Runtime& Runtime::Current() {
    if (!_current)
        throw std::logic_error("There is no running Runtime");
    return *_current;
}

System& Runtime::Adopt(size_t index, System* system) {
    _systems.resize(std::max(_systems.size(), index + 1));
    _creationOrder.push_back(index);
    return *(_systems[index] = system);
}

void Runtime::Step(double realSeconds) {
    MakeCurrent();
    // Handlers cannot throw out of their phase, so the frame always reaches its end.
    _isInFrame = true;
    const double scaledSeconds = TimeHolds::IsHeld() ? 0 : std::min(realSeconds, LongestFrame) * clock.scale;
    ++clock.frame;
    clock.realNow += realSeconds;
    clock.realDelta = static_cast<float>(std::min(realSeconds, LongestFrame));
    clock.now += scaledSeconds;
    clock.delta = static_cast<float>(scaledSeconds);
    Run(Phase::Input);

    // A step's clock reads the end of the game time that it covers, as though the steps took turns with the frames.
    const double frameNow = clock.now;
    clock.delta = Time::FixedStep;
    for (clock.unstepped += scaledSeconds; clock.unstepped >= Time::FixedStep; clock.unstepped -= Time::FixedStep) {
        clock.now = frameNow - (clock.unstepped - Time::FixedStep);
        Run(Phase::FixedTick);
        Run(Phase::Physics);
    }
    clock.now = frameNow;
    clock.delta = static_cast<float>(scaledSeconds);

    Run(Phase::Start);
    Run(Phase::Tick);
    scheduler.Run();
    for (const Phase phase : {Phase::Tasks, Phase::Tweens, Phase::Animation, Phase::LateTick, Phase::Destruction,
                              Phase::SceneSwitch, Phase::Layout, Phase::EndOfFrame})
        Run(phase);
    _isInFrame = false;
}

void Runtime::RunFor(double realSeconds) {
    for (int frames = RoundToInt(realSeconds * 60); frames > 0; --frames)
        Step();
}

} // namespace Velkor
