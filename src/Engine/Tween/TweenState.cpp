#include "Engine/Tween/TweenState.h"

#include "Engine/Core/Prefetch.h"

namespace Velkor {
namespace {

/// Keeps thirty frames of 1/60 s from falling just short of half a second.
constexpr double Tolerance = 1e-5;
constexpr double Forever = std::numeric_limits<double>::infinity();

TweenState& TweenOf(const Task& handle) {
    return static_cast<TweenState&>(*handle.State());
}

bool PlaysAlone(const Task& handle) {
    return TweenOf(handle).IsAlive() && !TweenOf(handle).isStep;
}

void AdvanceGuarded(TweenState& tween, double seconds) {
    try {
        tween.Advance(seconds);
    } catch (...) {
        Log::CurrentException();
        tween.Cancel();
    }
}

} // namespace

void TweenState::Launch(Owner* target, Owner* alias) {
    if (target && _target.TieTo(*target) && (!alias || _alias.TieTo(*alias)))
        _serial = Runtime::Get<TweenSystem>().Add(*this);
    else
        Cancel();
}

void TweenState::Advance(double seconds) {
    // The rest of its time would pass unseen when it shows nothing, calls nobody back and nobody holds it but the
    // system, as an older flinch does once a newer one has taken the scale: it ends now, as it would have then.
    if (DrivesNothing() && !onComplete && HandleCount() == 1) {
        Finish();
        return;
    }
    if (isPaused)
        return;
    elapsed += seconds * timeScale;
    if (PlayTo(elapsed))
        Finish();
}

bool TweenState::PlayTo(double time) {
    time -= delay;
    if (time < -Tolerance)
        return false;
    if (!std::exchange(_hasStarted, true))
        HandleStarted();

    const double length = CycleLength();
    if (cycles > 0 && time >= length * cycles - Tolerance) {
        Show(cycles - 1, Forever);
        return true;
    }
    const double cycle = length > 0 && time > 0 ? std::floor(time / length) : 0;
    Show(ClampTo<int64_t>(cycle), std::max(time - cycle * length, 0.0));
    return false;
}

void TweenState::JumpToEnd() {
    const Task keepAlive(this);
    cycles = std::max(cycles, 1);
    PlayTo(Forever);
    Finish();
}

void TweenState::Finish() {
    if (!IsAlive())
        return;
    _isFinishing = true;
    Stop();
    onComplete();
    Complete();
}

void TweenState::Stop() {
    _target.Untie();
    _alias.Untie();
}

void TweenState::ForEachOf(Owner& target, const std::function<void(TweenState&)>& visit) {
    const TweenSystem* system = Runtime::Find<TweenSystem>();
    if (!system)
        return;
    // A visit may run game code that ends any tween, or the target, so each next one is looked for anew.
    const Ref<Owner> alive = target;
    const uint64_t last = system->LastSerial();
    for (uint64_t visited = 0; alive;) {
        TweenState* next = nullptr;
        target.ForEachTie([&](Tie& tie) {
            const auto* link = dynamic_cast<Link*>(&tie);
            if (link && !link->tween.isStep && link->tween._serial > visited && link->tween._serial <= last &&
                (!next || link->tween.IsOlderThan(*next)))
                next = &link->tween;
        });
        if (!next)
            return;
        visited = next->_serial;
        visit(*next);
    }
}

void SequenceState::Add(TweenState& tween, bool joinsPrevious) {
    if (tween.isStep || &tween == this || tween.cycles < 0)
        throw std::logic_error("A step of a sequence must have an end, and be in no other sequence");
    tween.isStep = true;

    auto step = std::make_unique<Step>();
    step->handle = Task(&tween);
    step->tween = &tween;
    step->start = joinsPrevious && _last ? _last->start : duration;
    duration = std::max(duration, static_cast<float>(step->start + tween.TotalLength()));
    std::unique_ptr<Step>& end = _last ? _last->next : _first;
    end = std::move(step);
    _last = end.get();
}

void SequenceState::Rewind() {
    _cycle = 0;
    for (Step* step = _first.get(); step; step = step->next.get()) {
        step->isDone = false;
        step->tween->Rewind();
    }
}

void SequenceState::Show(int64_t cycle, double cycleTime) {
    if (cycle > _cycle) {
        PlaySteps(Forever);
        Rewind();
        _cycle = cycle;
    }
    PlaySteps(cycleTime);
}

void SequenceState::PlaySteps(double time) {
    for (Step* step = _first.get(); step; step = step->next.get()) {
        if (step->isDone || !step->tween->IsAlive() || !step->tween->PlayTo(time - step->start))
            continue;
        step->isDone = true;
        step->tween->onComplete();
    }
}

void SequenceState::Stop() {
    TweenState::Stop();
    for (Step* step = _first.get(); step; step = step->next.get())
        step->handle.Cancel();
}

TweenSystem::TweenSystem() {
    OnPhase(Phase::Tweens).Subscribe(*this, &TweenSystem::Update);
    OnPhase(Phase::Layout).Subscribe(*this, &TweenSystem::ShowLatecomers);
}

TweenSystem::~TweenSystem() {
    for (const Task& tween : _tweens)
        tween.Cancel();
}

uint64_t TweenSystem::Add(TweenState& tween) {
    _tweens.emplace_back(&tween);
    return ++_lastSerial;
}

int TweenSystem::LiveCount() const {
    return static_cast<int>(std::ranges::count_if(_tweens, PlaysAlone));
}

void TweenSystem::Update() {
    const float scaled = Time::Delta(), real = Time::RealDelta();
    // Those made meanwhile wait for the next frame, so a loop of instant tweens cannot hold this one.
    const auto count = std::ssize(_tweens);
    // Those that play on close up in order, while each is still at hand. One that a later one's handler ends goes in
    // the next frame.
    ptrdiff_t kept = 0;
    for (ptrdiff_t i = 0; i < count; ++i) {
        // Each tween lies where it was made on the heap.
        if (const ptrdiff_t ahead = i + 2 * static_cast<ptrdiff_t>(PrefetchDistance); ahead < count)
            Prefetch(_tweens[ahead].State(), 2 * 64);
        if (!PlaysAlone(_tweens[i]))
            continue;
        AdvanceGuarded(TweenOf(_tweens[i]), TweenOf(_tweens[i]).isUnscaled ? real : scaled);
        // A swap leaves every handle whole, should a handler look through them.
        if (PlaysAlone(_tweens[i]) && kept++ != i)
            std::swap(_tweens[kept - 1], _tweens[i]);
    }
    _firstNew = kept;
    _tweens.erase(_tweens.begin() + kept, _tweens.begin() + count);
}

// What pops in from nothing must not be drawn at its full size for one frame first.
void TweenSystem::ShowLatecomers() {
    for (size_t i = _firstNew, count = _tweens.size(); i < count; ++i)
        if (PlaysAlone(_tweens[i]) && TweenOf(_tweens[i]).CycleLength() > Tolerance)
            AdvanceGuarded(TweenOf(_tweens[i]), 0);
}

} // namespace Velkor
