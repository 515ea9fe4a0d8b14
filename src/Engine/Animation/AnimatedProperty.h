#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Velkor {

/// Something on an object that a track can drive. Every value travels as a `Vec3`; a single number is in all three.
struct AnimatedProperty {
    enum class Kind { Vector, Number, Switch };

    std::string_view name;
    Kind kind;
    /// The object or component that has the property; null when the object has none.
    Owner* (*find)(SceneObject& object);
    /// `name` is the track's own, which tells a model's named values apart.
    Vec3 (*get)(Owner& holder, std::string_view name);
    void (*set)(Owner& holder, std::string_view name, Vec3 value);

    /// Null when there is none of that name.
    static const AnimatedProperty* Find(std::string_view name);
};

} // namespace Velkor
