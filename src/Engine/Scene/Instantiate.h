#pragma once

#include "Engine/Inject/Container.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/References.h"

namespace Velkor {

using Bindings = std::function<void(Container&)>;

struct Placement {
    /// The open scene's root when empty.
    Ref<SceneObject> parent;
    /// In world space; as authored when empty.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    /// As authored when empty.
    std::optional<bool> active;
    /// What injects it; the parent's nearest when null.
    Container* container = nullptr;
    /// With this, or with an `Installer` in the template, the copy gets a container of its own. That holds the root
    /// object and the root's components, then these bindings, then the installers'.
    Bindings bindings;
    /// Sees the root before anything is installed or injected.
    std::function<void(SceneObject&)> prepare;
};

/// Copies a template into the scene: loaded, injected, created, and its services initialised. Throws, leaving nothing
/// behind, when the template or a binding is wrong.
SceneObject& Instantiate(const Template& source, const Placement& placement = {});

/// Gives the copy's component of that type, on the root or below.
template <class T>
T& Instantiate(const Template& source, const Placement& placement = {}) {
    return Instantiate(source, placement).Require<T>();
}

/// Builds a copy, reads every field and finds every reference, without running any of it. Throws a `DataError`.
void CheckTemplate(const Template& source);

} // namespace Velkor
