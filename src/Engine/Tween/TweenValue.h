#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Ease.h"

// What tweens are made from. Tween.h has the tweens themselves.
namespace Velkor {

enum class CycleMode {
    Restart,
    /// Every other cycle goes back, with the same ease.
    Yoyo,
    /// Each cycle goes on from where the last one ended.
    Incremental,
    /// Every other cycle is the first one played backwards.
    Rewind,
};

/// A tween as a designer describes it.
template <class T>
struct TweenSettings {
    /// It starts from the current value when there is none.
    std::optional<T> startValue;
    T endValue{};
    float duration = 0.33f;
    Ease ease = DefaultEase;
    /// -1 never ends.
    int cycles = 1;
    CycleMode cycleMode = CycleMode::Restart;
    float startDelay = 0;
    float endDelay = 0;
    bool useUnscaledTime = false;

    FIELDS(startValue, endValue, duration, ease, cycles, cycleMode, startDelay, endDelay, useUnscaledTime)
};

/// Anything that can be tweened, as four numbers. One number stands for all.
struct TweenValue {
    TweenValue(float all) : numbers(all) {}
    TweenValue(float x, float y, float z = 0) : numbers(x, y, z, 0) {}
    TweenValue(Vec2 vector) : numbers(vector, 0, 0) {}
    TweenValue(Vec3 vector) : numbers(vector, 0) {}
    TweenValue(Vec4 vector) : numbers(vector) {}
    TweenValue(Color color) : numbers(color.ToVec4()) {}
    TweenValue(Quat rotation) : numbers(rotation.x, rotation.y, rotation.z, rotation.w), isRotation(true) {}

    template <class T>
    auto As() const {
        if constexpr (std::is_arithmetic_v<T>)
            return numbers.x;
        else if constexpr (std::same_as<T, Color>)
            return Color{numbers.x, numbers.y, numbers.z, numbers.w};
        else if constexpr (std::same_as<T, Quat>)
            return Quat(numbers.w, numbers.x, numbers.y, numbers.z);
        else
            return T(numbers);
    }

    Vec4 numbers;
    bool isRotation = false;
};

/// Any owner, given as a reference, a pointer or a `Ref`. A tween of a null one is stopped from the start.
struct TweenTarget {
    TweenTarget(Owner& target) : owner(&target) {}
    TweenTarget(Owner* target) : owner(target) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : owner(target.Get()) {}

    Owner* owner;
};

/// An object, or a component that stands for its object.
struct TweenObject {
    TweenObject(SceneObject& target) : TweenObject(&target) {}
    TweenObject(Component& target) : TweenObject(&target) {}
    TweenObject(SceneObject* target) : object(target) {}
    TweenObject(Component* target) : object(target ? &target->Object() : nullptr), component(target) {}
    template <class T>
    TweenObject(const Ref<T>& target) : TweenObject(target.Get()) {}

    SceneObject* object;
    Component* component = nullptr;
};

/// How a tween reaches what it changes.
struct TweenProperty {
    /// Tells tweens of one target that compete. Empty for those that compete with nothing.
    std::string_view name;
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
};

} // namespace Velkor
