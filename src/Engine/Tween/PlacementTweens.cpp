/*
 * Makes the tweens that move, turn and scale a transform. Each public method settles a getter, a
 * setter and a property name; Place or PlaceAxis binds these to the object and passes them to
 * Start, and the transform changes when the running tween calls the bound setter. World, local and
 * anchored positions share the name "position", with ".x" or ".y" added for one axis, and both
 * kinds of rotation share "rotation". The overloads that take settings make the plain tween first
 * and then lay the remaining options over it.
 */
#include "Engine/Tween/TweenState.h"

namespace Velkor {
namespace {

// The cast picks the Vec3 overload by its signature, since an auto template parameter cannot
// choose from a set of overloads.
constexpr auto SetScale = static_cast<void (Transform::*)(Vec3)>(&Transform::SetLocalScale);

} // namespace

// Tweens a whole value. The type of the end value also decides what the setter unpacks from the
// TweenValue, so it must be the type that Set takes: Vec3, Vec2 or Quat here.
template <auto Get, auto Set>
Tween Tween::Place(TweenObject target, std::string_view name, auto to, float seconds, Ease ease) {
    // Both closures keep the bare object pointer, so they may be called only while the object
    // lives.
    const auto get = [object = target.object] { return (object->*Get)(); };
    const auto set = [object = target.object](decltype(to) value) { (object->*Set)(value); };
    // The object is the target, and the component goes along as an alias, by which the tween can
    // also be stopped or completed.
    return Start(target.object, target.component, {name, get, Setter<decltype(to)>(set)}, to, seconds, ease);
}

// Tweens one component of a vector, picked by index: 0 is x and 1 is y.
template <auto Get, auto Set, int Axis>
Tween Tween::PlaceAxis(TweenObject target, std::string_view name, float to, float seconds, Ease ease) {
    const auto get = [object = target.object] { return (object->*Get)()[Axis]; };
    const auto set = [object = target.object](float value) {
        // The vector is read anew at each write, so the other axes keep whatever they were given
        // meanwhile. With y driven to 7, a position of (3, 5, 0) becomes (3, 7, 0), and if other
        // code has since moved x to 4, it becomes (4, 7, 0).
        auto whole = (object->*Get)();
        whole[Axis] = value;
        (object->*Set)(whole);
    };
    return Start(target.object, target.component, {name, get, Setter<float>(set)}, to, seconds, ease);
}

Tween Tween::Scale(TweenObject target, float to, float seconds, Ease ease) {
    return Scale(target, Vec3(to), seconds, ease);
}

Tween Tween::Scale(TweenObject target, Vec3 to, float seconds, Ease ease) {
    return Place<&Transform::LocalScale, SetScale>(target, "scale", to, seconds, ease);
}

Tween Tween::ScaleX(TweenObject target, float to, float seconds, Ease ease) {
    return PlaceAxis<&Transform::LocalScale, SetScale, 0>(target, "scale.x", to, seconds, ease);
}

Tween Tween::ScaleY(TweenObject target, float to, float seconds, Ease ease) {
    return PlaceAxis<&Transform::LocalScale, SetScale, 1>(target, "scale.y", to, seconds, ease);
}

Tween Tween::Position(TweenObject target, Vec3 to, float seconds, Ease ease) {
    return Place<&Transform::Position, &Transform::SetPosition>(target, "position", to, seconds, ease);
}

Tween Tween::PositionY(TweenObject target, float to, float seconds, Ease ease) {
    return PlaceAxis<&Transform::Position, &Transform::SetPosition, 1>(target, "position.y", to, seconds, ease);
}

Tween Tween::LocalPosition(TweenObject target, Vec3 to, float seconds, Ease ease) {
    return Place<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, "position", to, seconds, ease);
}

Tween Tween::LocalPositionX(TweenObject target, float to, float seconds, Ease ease) {
    return PlaceAxis<&Transform::LocalPosition, &Transform::SetLocalPosition, 0>(target, "position.x", to, seconds,
                                                                                 ease);
}

Tween Tween::LocalPositionY(TweenObject target, float to, float seconds, Ease ease) {
    return PlaceAxis<&Transform::LocalPosition, &Transform::SetLocalPosition, 1>(target, "position.y", to, seconds,
                                                                                 ease);
}

Tween Tween::AnchoredPosition(TweenObject target, Vec2 to, float seconds, Ease ease) {
    return Place<&Transform::AnchoredPosition, &Transform::SetAnchoredPosition>(target, "position", to, seconds, ease);
}

Tween Tween::AnchoredPositionX(TweenObject target, float to, float seconds, Ease ease) {
    return PlaceAxis<&Transform::AnchoredPosition, &Transform::SetAnchoredPosition, 0>(target, "position.x", to,
                                                                                       seconds, ease);
}

Tween Tween::AnchoredPositionY(TweenObject target, float to, float seconds, Ease ease) {
    return PlaceAxis<&Transform::AnchoredPosition, &Transform::SetAnchoredPosition, 1>(target, "position.y", to,
                                                                                       seconds, ease);
}

Tween Tween::Rotation(TweenObject target, Quat to, float seconds, Ease ease) {
    return Place<&Transform::Rotation, &Transform::SetRotation>(target, "rotation", to, seconds, ease);
}

Tween Tween::Rotation(TweenObject target, Vec3 degrees, float seconds, Ease ease) {
    // The angles become a quaternion before the tween starts, so whole turns are lost: 370 degrees
    // about one axis ends as 10, and 270 from no rotation turns 90 the other way.
    return Rotation(target, Euler(degrees), seconds, ease);
}

Tween Tween::LocalRotation(TweenObject target, Quat to, float seconds, Ease ease) {
    return Place<&Transform::LocalRotation, &Transform::SetLocalRotation>(target, "rotation", to, seconds, ease);
}

Tween Tween::LocalRotation(TweenObject target, Vec3 degrees, float seconds, Ease ease) {
    return LocalRotation(target, Euler(degrees), seconds, ease);
}

// The end value stays three plain angles, so its size sets the direction and the number of turns.
// From 350, an end value of 10 runs back through 340 degrees, while 370 goes on by 20.
Tween Tween::EulerAngles(TweenObject target, Vec3 to, float seconds, Ease ease) {
    return Place<&Transform::EulerAngles, &Transform::SetEulerAngles>(target, "rotation", to, seconds, ease);
}

Tween Tween::LocalEulerAngles(TweenObject target, Vec3 to, float seconds, Ease ease) {
    return Place<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(target, "rotation", to, seconds, ease);
}

Tween Tween::Punch(TweenObject target, Vec3 strength, float seconds, float frequency) {
    // The strength travels as the end value, and Wobble then makes swings of it. As this is a
    // scale tween under the name "scale", it competes for that property with the plain ones.
    return Scale(target, strength, seconds, Ease::Linear).Wobble(frequency, false);
}

Tween Tween::Shake(TweenObject target, Vec3 strength, float seconds, float frequency, Ease ease) {
    return Scale(target, strength, seconds, ease).Wobble(frequency, true);
}

Tween Tween::ShakeRotation(TweenObject target, Vec3 degrees, float seconds, float frequency, Ease ease) {
    // Made from Euler angles and not a quaternion, because the strength is a separate number of
    // degrees for each axis.
    return LocalEulerAngles(target, degrees, seconds, ease).Wobble(frequency, true);
}

Tween Tween::Scale(TweenObject target, const TweenSettings<float>& settings) {
    return Scale(target, settings.endValue, settings.duration, settings.ease).Using(settings);
}

Tween Tween::Scale(TweenObject target, const TweenSettings<Vec3>& settings) {
    return Scale(target, settings.endValue, settings.duration, settings.ease).Using(settings);
}

Tween Tween::Position(TweenObject target, const TweenSettings<Vec3>& settings) {
    return Position(target, settings.endValue, settings.duration, settings.ease).Using(settings);
}

Tween Tween::LocalPosition(TweenObject target, const TweenSettings<Vec3>& settings) {
    return LocalPosition(target, settings.endValue, settings.duration, settings.ease).Using(settings);
}

Tween Tween::Rotation(TweenObject target, const TweenSettings<Vec3>& settings) {
    // The end value is a Vec3, so this goes through the overload for degrees and turns the
    // shortest way; LocalEulerAngles is the one that counts whole turns.
    return Rotation(target, settings.endValue, settings.duration, settings.ease).Using(settings);
}

Tween Tween::LocalRotation(TweenObject target, const TweenSettings<Vec3>& settings) {
    return LocalRotation(target, settings.endValue, settings.duration, settings.ease).Using(settings);
}

Tween Tween::LocalEulerAngles(TweenObject target, const TweenSettings<Vec3>& settings) {
    return LocalEulerAngles(target, settings.endValue, settings.duration, settings.ease).Using(settings);
}

} // namespace Velkor
