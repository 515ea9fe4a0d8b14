/*
 * Maps the property names that tracks use to plain function pointers. A caller looks up an entry
 * by name, lets `find` pick the holder on an object, and then passes that holder to `get` and
 * `set` of the same entry. Names that begin with an underscore share a single entry, which tells
 * them apart by the name given on each call.
 */
#include "Engine/Animation/AnimatedProperty.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Model.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace Velkor {
namespace {

using Kind = AnimatedProperty::Kind;

// A scene object is its own holder; for a component type the result is null when the object has
// none.
template <class Holder>
Owner* HolderOn(SceneObject& object) {
    if constexpr (std::same_as<Holder, SceneObject>)
        return &object;
    else
        return object.GetComponent<Holder>();
}

/// `Get` and `Set` are what `std::invoke` can call on the holder: without and with a `Value`.
template <class Holder, class Value, auto Get, auto Set>
constexpr AnimatedProperty Property(std::string_view name) {
    constexpr bool IsVector = std::same_as<Value, Vec3>;
    constexpr Kind kind = IsVector ? Kind::Vector : std::same_as<Value, bool> ? Kind::Switch : Kind::Number;
    // The lambdas capture nothing, which lets them become function pointers. Their casts are
    // unchecked, so a holder must come from `find` of the same entry.
    return {name, kind, &HolderOn<Holder>,
            [](Owner& holder, std::string_view) { return Vec3(std::invoke(Get, static_cast<Holder&>(holder))); },
            [](Owner& holder, std::string_view, Vec3 value) {
                // Numbers and switches read only x. For a switch any x but 0 means on, so 0.5
                // turns it on.
                if constexpr (IsVector)
                    std::invoke(Set, static_cast<Holder&>(holder), value);
                else
                    std::invoke(Set, static_cast<Holder&>(holder), static_cast<Value>(value.x));
            }};
}

// A track's position means what a template's does: in the interface, it is measured from the anchor.
Vec3 PositionOf(const SceneObject& object) {
    return {object.AnchoredPosition(), object.LocalPosition().z};
}

// The inverse of `PositionOf`: with an origin of (100, 50), the position (10, 0, 2) is stored as
// (110, 50, 2).
void SetPositionOf(SceneObject& object, Vec3 position) {
    object.SetLocalPosition(Vec3(object.Origin(), 0) + position);
}

void SetScaleOf(SceneObject& object, Vec3 scale) {
    object.SetLocalScale(scale);
}

// The value sits inside the appearance, so a small function gives the table something to call.
float InflationOf(const Model& model) {
    return model.CurrentAppearance().inflation;
}

// Its own name is empty because the table search never sees it.
constexpr AnimatedProperty NamedFloat{
    {},
    Kind::Number,
    &HolderOn<Model>,
    [](Owner& model, std::string_view name) { return Vec3(static_cast<Model&>(model).GetFloat(name)); },
    [](Owner& model, std::string_view name, Vec3 value) { static_cast<Model&>(model).SetFloat(name, value.x); }};

constexpr std::array Properties{
    Property<SceneObject, Vec3, &PositionOf, &SetPositionOf>("position"),
    Property<SceneObject, Vec3, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles>("rotation"),
    Property<SceneObject, Vec3, &SceneObject::LocalScale, &SetScaleOf>("scale"),
    Property<SceneObject, bool, &SceneObject::IsActive, &SceneObject::SetActive>("active"),
    Property<Collider, bool, &Collider::IsEnabled, &Collider::SetEnabled>("collider"),
    Property<ParticleSystem, bool, &ParticleSystem::emission, &ParticleSystem::SetEmissionEnabled>("emission"),
    Property<Model, float, &InflationOf, &Model::SetBlendShapeWeight>("inflation"),
    Property<CanvasGroup, float, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("alpha"),
    Property<Image, float, &Image::FillAmount, &Image::SetFillAmount>("fill"),
};

} // namespace

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
    // Succeeds for any such name, even a misspelt one; that can show only when the model is asked
    // for the value.
    if (name.starts_with('_'))
        return &NamedFloat;
    // The match is exact. The result points into a constant table, so it may be kept for the whole
    // run.
    const auto found = std::ranges::find(Properties, name, &AnimatedProperty::name);
    return found == Properties.end() ? nullptr : &*found;
}

} // namespace Velkor
