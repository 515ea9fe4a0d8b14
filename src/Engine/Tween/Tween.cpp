/*
 * Implements the handles through which tweens are made, tuned and controlled. Start creates a
 * state, launches it and returns a handle; the options then write into that state and return the
 * same handle, so calls can be chained. Every access goes through Live, which makes calls on an
 * ended or empty handle do nothing. Options that concern a value apply to a ValueTween alone and
 * pass over sequences. A Sequence is a handle too, whose steps are handed over to its
 * SequenceState.
 */
#include "Engine/Tween/TweenState.h"

namespace Velkor {
namespace {

/// Also turns NaN into 0.
float NotNegative(float value) {
    return value > 0 ? value : 0;
}

/// A step of a sequence that only takes up time, or makes a call.
class Pause final : public TweenState {
    // There is no value to show; the delay and the completion callback in the base state do all
    // the work.
    void Show(int64_t, double) override {}
};

} // namespace

Tween::Tween(TweenState& state) : Task(&state) {}

TweenState* Tween::Live() const {
    // The cast holds because the only constructor that sets a state takes a TweenState.
    auto* state = static_cast<TweenState*>(State());
    return state && state->IsAlive() ? state : nullptr;
}

Tween Tween::Start(Owner* target, Owner* alias, TweenProperty property, TweenValue to, float seconds, Ease ease) {
    auto* state = new ValueTween(std::move(property), to);
    Tween tween(*state);
    state->duration = NotNegative(seconds);
    state->ease = ease;
    // Launch sees just the duration and the ease. Options such as the delay or the start value are
    // written after it, by the calls chained to the returned handle.
    state->Launch(target, alias);
    return tween;
}

Tween Tween::Wobble(float frequency, bool isRandom) const {
    if (auto* state = dynamic_cast<ValueTween*>(Live())) {
        // Counts two swings to a period, out and back, rounded up: 4 a second for 0.33 seconds
        // gives 2.64, so 3. It reads the duration, which must be set by then. The lower bound
        // leaves at least one swing each way even for a very short tween.
        state->swings = std::clamp(CeilToInt(2 * frequency * state->duration), 2, 1000);
        if (isRandom)
            state->wobbleSeed = Random::Stream().NextBits();
    }
    return *this;
}

Tween Tween::From(TweenValue start) const {
    if (auto* state = dynamic_cast<ValueTween*>(Live()))
        state->from = start;
    return *this;
}

Tween Tween::Relative() const {
    if (auto* state = dynamic_cast<ValueTween*>(Live()))
        state->isRelative = true;
    return *this;
}

Tween Tween::Overshoot(float overshoot, float period) const {
    if (auto* state = dynamic_cast<ValueTween*>(Live()))
        state->shape = {overshoot, period};
    return *this;
}

Tween Tween::Curve(std::function<float(float)> curve) const {
    if (auto* state = dynamic_cast<ValueTween*>(Live()))
        state->curve = std::move(curve);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (TweenState* state = Live())
        state->delay = NotNegative(seconds);
    return *this;
}

Tween Tween::EndDelay(float seconds) const {
    if (TweenState* state = Live())
        state->endDelay = NotNegative(seconds);
    return *this;
}

Tween Tween::Cycles(int count, CycleMode mode) const {
    if (TweenState* state = Live()) {
        // No cycles at all would mean nothing to play, so 0 counts as 1. Negative counts pass
        // through, as Endless is -1.
        state->cycles = count == 0 ? 1 : count;
        state->cycleMode = mode;
    }
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (TweenState* state = Live())
        state->isUnscaled = unscaled;
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (TweenState* state = Live())
        state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::SetPaused(bool paused) const {
    if (TweenState* state = Live())
        state->isPaused = paused;
    return *this;
}

Tween Tween::SetTimeScale(float scale) const {
    if (TweenState* state = Live())
        state->timeScale = NotNegative(scale);
    return *this;
}

bool Tween::IsAlive() const {
    return Live() != nullptr;
}

void Tween::Stop() const {
    if (IsAlive())
        Cancel();
}

void Tween::Complete() const {
    if (TweenState* state = Live())
        state->JumpToEnd();
}

void Tween::Seek(float seconds) const {
    TweenState* state = Live();
    // A cycle without length has no time to seek to, and fmod by zero would give NaN.
    if (!state || state->CycleLength() == 0)
        return;
    state->Rewind();
    // The delay is skipped and the time wrapped: with a delay of 0.2 and a cycle of 1, seeking to
    // 2.5 gives 0.7. Seeking to exactly 1 wraps to the start of the cycle, not its end.
    state->elapsed = state->delay + std::fmod(NotNegative(seconds), state->CycleLength());
    state->PlayTo(state->elapsed);
}

float Tween::CycleTime() const {
    const TweenState* state = Live();
    // NotNegative covers two cases: during the delay the difference is below 0, and for a cycle of
    // length 0 fmod gives NaN. Both read as 0.
    return state ? NotNegative(static_cast<float>(std::fmod(state->elapsed - state->delay, state->CycleLength()))) : 0;
}

void Tween::StopAll(TweenTarget target) {
    if (target.owner)
        TweenState::ForEachOf(*target.owner, &TweenState::Cancel);
}

void Tween::CompleteAll(TweenTarget target) {
    if (target.owner)
        TweenState::ForEachOf(*target.owner, &TweenState::JumpToEnd);
}

int Tween::LiveCount() {
    const TweenSystem* system = Runtime::Find<TweenSystem>();
    return system ? system->LiveCount() : 0;
}

Sequence::Sequence(TweenTarget target) : Tween(*new SequenceState) {
    Live()->Launch(target.owner, nullptr);
}

Sequence Sequence::Then(const Tween& step) const {
    return Add(step, false);
}

Sequence Sequence::With(const Tween& step) const {
    return Add(step, true);
}

Sequence Sequence::Wait(float seconds) const {
    // The pause is not launched here; it gets its delay and is then handed to the sequence, which
    // plays it as a step.
    return Then(Tween(*new Pause).Delay(seconds));
}

Sequence Sequence::Call(Callback<> callback) const {
    return Then(Tween(*new Pause).OnComplete(std::move(callback)));
}

Sequence Sequence::Add(const Tween& step, bool joinsPrevious) const {
    // The step may already have been launched by Start, so when the sequence is over it is
    // stopped, or it would play on its own. A step that has itself ended is left out.
    if (!IsAlive())
        step.Stop();
    else if (step.IsAlive())
        static_cast<SequenceState*>(Live())->Add(*step.Live(), joinsPrevious);
    return *this;
}

} // namespace Velkor
