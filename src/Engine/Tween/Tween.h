#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Tween/TweenValue.h"

namespace Velkor {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class TweenState;
class UIEffect;

/// A handle to a change over time: `co_await Tween::Scale(icon, 1.0f, 0.33f, Ease::OutBack).From(0.0f).Delay(0.2f);`
///
/// A tween plays without being kept, also on an inactive object, and stops with its target. It starts from the value
/// found when its delay ends. When it starts, earlier tweens of the same property lose it, though they run out their
/// time while anything holds, awaits or is called back by them; an endless one gets it back afterwards. Awaiting gives
/// true if it completed and false if it was stopped.
class Tween : public Task {
public:
    static constexpr int Endless = -1;

    /// Not alive.
    Tween() = default;

    static Tween Scale(TweenObject target, float to, float seconds, Ease ease = DefaultEase);
    static Tween Scale(TweenObject target, Vec3 to, float seconds, Ease ease = DefaultEase);
    static Tween ScaleX(TweenObject target, float to, float seconds, Ease ease = DefaultEase);
    static Tween ScaleY(TweenObject target, float to, float seconds, Ease ease = DefaultEase);
    static Tween Position(TweenObject target, Vec3 to, float seconds, Ease ease = DefaultEase);
    static Tween PositionY(TweenObject target, float to, float seconds, Ease ease = DefaultEase);
    static Tween LocalPosition(TweenObject target, Vec3 to, float seconds, Ease ease = DefaultEase);
    static Tween LocalPositionX(TweenObject target, float to, float seconds, Ease ease = DefaultEase);
    static Tween LocalPositionY(TweenObject target, float to, float seconds, Ease ease = DefaultEase);
    static Tween AnchoredPosition(TweenObject target, Vec2 to, float seconds, Ease ease = DefaultEase);
    static Tween AnchoredPositionX(TweenObject target, float to, float seconds, Ease ease = DefaultEase);
    static Tween AnchoredPositionY(TweenObject target, float to, float seconds, Ease ease = DefaultEase);

    /// These turn the shortest way.
    static Tween Rotation(TweenObject target, Quat to, float seconds, Ease ease = DefaultEase);
    static Tween Rotation(TweenObject target, Vec3 degrees, float seconds, Ease ease = DefaultEase);
    static Tween LocalRotation(TweenObject target, Quat to, float seconds, Ease ease = DefaultEase);
    static Tween LocalRotation(TweenObject target, Vec3 degrees, float seconds, Ease ease = DefaultEase);
    /// These change each angle by itself, so whole turns count. The current angles read from 0 to 360.
    static Tween EulerAngles(TweenObject target, Vec3 to, float seconds, Ease ease = DefaultEase);
    static Tween LocalEulerAngles(TweenObject target, Vec3 to, float seconds, Ease ease = DefaultEase);

    /// The scale swings out by `strength` and dies down where it began, at `frequency` swings a second.
    static Tween Punch(TweenObject target, Vec3 strength, float seconds, float frequency = 4);
    /// As `Punch`, with each axis going its own random way.
    static Tween Shake(TweenObject target, Vec3 strength, float seconds, float frequency = 10,
                       Ease ease = Ease::Linear);
    static Tween ShakeRotation(TweenObject target, Vec3 degrees, float seconds, float frequency = 10,
                               Ease ease = Ease::Linear);

    // Defined with the UI. The component is the target, and not its object.
    static Tween Alpha(Ref<CanvasGroup> target, float to, float seconds, Ease ease = DefaultEase);
    static Tween Alpha(Ref<Graphic> target, float to, float seconds, Ease ease = DefaultEase);
    static Tween Color(Ref<Graphic> target, Velkor::Color to, float seconds, Ease ease = DefaultEase);
    static Tween Fill(Ref<Image> target, float to, float seconds, Ease ease = DefaultEase);
    static Tween Brightness(Ref<UIEffect> target, float to, float seconds, Ease ease = DefaultEase);
    static Tween Size(Ref<RectTransform> target, Vec2 to, float seconds, Ease ease = DefaultEase);

    /// Hands each float, vector or colour on the way to `apply`.
    template <class T, class Apply>
    static Tween Value(TweenTarget target, TweenValue from, T to, float seconds, Apply apply, Ease ease = DefaultEase) {
        return Start(target.owner, nullptr, {.set = Setter<T>(std::move(apply))}, to, seconds, ease).From(from);
    }

    /// Any property with a getter and a setter, which are called only while the target lives. `name` is a literal.
    template <class T, class Get, class Set>
    static Tween Property(TweenTarget target, std::string_view name, Get get, Set set, T to, float seconds,
                          Ease ease = DefaultEase) {
        return Start(target.owner, nullptr, {name, std::move(get), Setter<T>(std::move(set))}, to, seconds, ease);
    }

    // The same, as authored.
    static Tween Scale(TweenObject target, const TweenSettings<float>& settings);
    static Tween Scale(TweenObject target, const TweenSettings<Vec3>& settings);
    static Tween Position(TweenObject target, const TweenSettings<Vec3>& settings);
    static Tween LocalPosition(TweenObject target, const TweenSettings<Vec3>& settings);
    static Tween Rotation(TweenObject target, const TweenSettings<Vec3>& settings);
    static Tween LocalRotation(TweenObject target, const TweenSettings<Vec3>& settings);
    static Tween LocalEulerAngles(TweenObject target, const TweenSettings<Vec3>& settings);
    template <class T, class Apply>
    static Tween Value(TweenTarget target, const TweenSettings<T>& settings, Apply apply) {
        return Value(target, T{}, settings.endValue, settings.duration, std::move(apply), settings.ease)
            .Using(settings);
    }

    // Options, to be given straight after making it.

    Tween From(TweenValue start) const;
    /// The end value is added to the start.
    Tween Relative() const;
    /// Once, before the first cycle.
    Tween Delay(float seconds) const;
    /// After each cycle.
    Tween EndDelay(float seconds) const;
    Tween Cycles(int count, CycleMode mode = CycleMode::Restart) const;
    /// It goes on while the time scale is 0.
    Tween Unscaled(bool unscaled = true) const;
    /// See `EaseShape`.
    Tween Overshoot(float overshoot, float period = 0) const;
    /// In place of the ease.
    Tween Curve(std::function<float(float)> curve) const;
    /// Not called when it is stopped.
    Tween OnComplete(Callback<> callback) const;
    template <std::derived_from<Owner> Self, class Handler>
    Tween OnComplete(Self& owner, Handler handler) const {
        return OnComplete(Callback<>(owner, std::move(handler)));
    }
    /// All of the settings but the end value, duration and ease, with which it was made.
    template <class T>
    Tween Using(const TweenSettings<T>& settings) const {
        if (settings.startValue)
            From(*settings.startValue);
        Delay(settings.startDelay).EndDelay(settings.endDelay);
        return Cycles(settings.cycles, settings.cycleMode).Unscaled(settings.useUnscaledTime);
    }

    // None of these does anything once it has ended.

    bool IsAlive() const;
    /// Leaves the value where it is.
    void Stop() const;
    /// Jumps to the end; an endless tween to the end of its first cycle.
    void Complete() const;
    Tween SetPaused(bool paused) const;
    Tween SetTimeScale(float scale) const;
    /// Plays anew from the first cycle's start to that time, wrapped into one cycle. A sequence makes its calls.
    void Seek(float seconds) const;
    /// Seconds into the current cycle.
    float CycleTime() const;

    /// An object has the tweens of its placement; a component has those that were started by naming it.
    static void StopAll(TweenTarget target);
    static void CompleteAll(TweenTarget target);
    /// How many are alive in the runtime. A sequence is one.
    static int LiveCount();

protected:
    explicit Tween(TweenState& state);

private:
    friend class Sequence;

    template <class T, class Set>
    static auto Setter(Set set) {
        return [set = std::move(set)](const TweenValue& value) mutable { set(value.As<T>()); };
    }

    static Tween Start(Owner* target, Owner* alias, TweenProperty property, TweenValue to, float seconds, Ease ease);
    template <auto Get, auto Set>
    static Tween Place(TweenObject target, std::string_view name, auto to, float seconds, Ease ease);
    template <auto Get, auto Set, int Axis>
    static Tween PlaceAxis(TweenObject target, std::string_view name, float to, float seconds, Ease ease);
    Tween Wobble(float frequency, bool isRandom) const;

    /// Null once it has ended.
    TweenState* Live() const;
};

/// Tweens in a row, which play, stop and complete as one and belong to the sequence's target alone:
/// `Tween loop = Sequence(*this).Wait(3).Then(Tween::Scale(...)).Then(Tween::Scale(...)).Cycles(Tween::Endless);`
/// Its clock is the one that counts, and every cycle restarts it.
class Sequence : public Tween {
public:
    explicit Sequence(TweenTarget target);

    /// Starts when all before it have ended.
    Sequence Then(const Tween& step) const;
    /// Starts together with the step before it.
    Sequence With(const Tween& step) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Callback<> callback) const;
    template <std::derived_from<Owner> Self, class Handler>
    Sequence Call(Self& owner, Handler handler) const {
        return Call(Callback<>(owner, std::move(handler)));
    }

private:
    Sequence Add(const Tween& step, bool joinsPrevious) const;
};

} // namespace Velkor
