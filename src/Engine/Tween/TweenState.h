#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Tween/Tween.h"

// The machinery under Tween.h.
namespace Velkor {

/// The timing that all tweens share. Its memory is recycled, so a steady stream of tweens allocates nothing.
class TweenState : public TaskState {
public:
    double elapsed = 0;
    float duration = 0;
    float delay = 0;
    float endDelay = 0;
    float timeScale = 1;
    int cycles = 1;
    CycleMode cycleMode = CycleMode::Restart;
    bool isUnscaled = false;
    bool isPaused = false;
    /// A sequence plays it, in place of the runtime.
    bool isStep = false;
    Callback<> onComplete;

    /// Begins to play. It ends with `target`, and is also found under `alias`.
    void Launch(Owner* target, Owner* alias);

    bool IsAlive() const { return IsRunning() && !_isFinishing; }
    bool HasStarted() const { return _hasStarted; }
    double CycleLength() const { return double{duration} + endDelay; }
    /// With the delay. Of one cycle, when endless.
    double TotalLength() const { return delay + CycleLength() * std::max(cycles, 1); }

    void Advance(double seconds);
    /// Shows the moment that long after its launch, and tells whether that is its end.
    bool PlayTo(double time);
    void JumpToEnd();
    /// Makes it ready to be played from the start again.
    virtual void Rewind() {}

    /// Calls `visit` for each living tween of the target, oldest first, but not for those made meanwhile.
    static void ForEachOf(Owner& target, const std::function<void(TweenState&)>& visit);
    /// The same in one look at the target's ties, in no set order, for a visit that runs no game code and ends nothing.
    template <class Visit>
    static void ForEachQuietlyOf(Owner& target, Visit visit);

protected:
    virtual void HandleStarted() {}
    virtual void Show(int64_t cycle, double cycleTime) = 0;
    /// Whether later tweens have taken all that it drives, for good.
    virtual bool DrivesNothing() const { return false; }
    void Stop() override;

    Owner* Target() const { return _target.TiedOwner(); }
    bool IsOlderThan(const TweenState& other) const { return _serial < other._serial; }

private:
    struct Link final : Tie {
        explicit Link(TweenState& tween) : tween(tween) {}
        void HandleOwnerEnded() override { tween.Cancel(); }
        const char* Kind() const override { return "tween"; }
        using Tie::TieTo;
        using Tie::Untie;

        TweenState& tween;
    };

    void Finish();

    Link _target{*this};
    Link _alias{*this};
    uint64_t _serial = 0;
    bool _hasStarted = false;
    bool _isFinishing = false;
};

template <class Visit>
void TweenState::ForEachQuietlyOf(Owner& target, Visit visit) {
    target.ForEachTie([&](Tie& tie) {
        if (auto* link = dynamic_cast<Link*>(&tie); link && !link->tween.isStep)
            visit(link->tween);
    });
}

/// Moves one property between two values, or wobbles it about one.
class ValueTween final : public TweenState {
public:
    ValueTween(TweenProperty property, TweenValue to) : to(to), _property(std::move(property)) {}

    std::optional<TweenValue> from;
    /// The strength, for a wobble.
    TweenValue to;
    bool isRelative = false;
    Ease ease = DefaultEase;
    EaseShape shape;
    std::function<float(float)> curve;
    /// How often a wobble changes direction; 0 when it is none.
    int swings = 0;
    /// Without one, every swing is full and along the strength.
    std::optional<uint64_t> wobbleSeed;

private:
    void HandleStarted() override;
    void Show(int64_t cycle, double cycleTime) override;
    bool DrivesNothing() const override { return _hasLostProperty; }
    void TakeOverFrom(ValueTween& earlier);
    float Eased(float t) const { return curve ? curve(t) : Evaluate(ease, t, shape); }
    float ProgressAt(int64_t cycle, float t) const;
    TweenValue ValueAt(float progress) const;
    Vec4 SwingEnd(int swing) const;

    TweenProperty _property;
    bool _hasLostProperty = false;
};

class SequenceState final : public TweenState {
public:
    ~SequenceState() override { Stop(); }

    void Add(TweenState& tween, bool joinsPrevious);
    void Rewind() override;

private:
    struct Step : Recycled {
        Task handle;
        TweenState* tween = nullptr;
        double start = 0;
        bool isDone = false;
        std::unique_ptr<Step> next;
    };

    void Show(int64_t cycle, double cycleTime) override;
    void Stop() override;
    void PlaySteps(double time);

    std::unique_ptr<Step> _first;
    Step* _last = nullptr;
    int64_t _cycle = 0;
};

/// Plays a runtime's tweens, in the order in which they were made.
class TweenSystem final : public System {
public:
    TweenSystem();
    ~TweenSystem() override;

    /// Gives the tween's serial number.
    uint64_t Add(TweenState& tween);
    uint64_t LastSerial() const { return _lastSerial; }
    int LiveCount() const;

private:
    void Update();
    void ShowLatecomers();

    std::vector<Task> _tweens;
    /// The tweens from here on have not been through an update.
    size_t _firstNew = 0;
    uint64_t _lastSerial = 0;
};

} // namespace Velkor
