/*
 * Keeps a flat list of ids with their components. Registering compares the newcomer with the live
 * entries under its id, and notes whether it belongs to the open scene. Unloading the scene drops
 * those entries together, and a lookup clears out any whose component has gone.
 */
#include "Game/Toolkit/Registry/UiElementRegistry.h"

#include "Engine/Scene/Scenes.h"

namespace Velkor {

namespace {

template <class... Args>
bool Refuse(fmt::format_string<Args...> format, Args&&... args) {
    Log::Error(format, std::forward<Args>(args)...);
    return false;
}

} // namespace

void UiElementRegistry::Initialize() {
    Runtime::Get<Scenes>().OnUnloaded.Subscribe(
        *this, [this] { std::erase_if(_entries, [](const RegistryEntry& entry) { return entry.isOfScene; }); });
}

bool UiElementRegistry::Register(std::string_view id, Ref<Component> component) {
    if (Trim(id).empty())
        return Refuse("UI element registration failed because the ID is empty.");
    if (!component)
        return Refuse("UI element registration failed for '{}' because the component reference is null.", id);

    const SceneObject& object = component->Object();
    // An id that names an object's Button also takes that object's Image, but refuses a second
    // Button there or anything on another object. Registering the same component again succeeds
    // without adding an entry.
    for (Component* other : ComponentsOf(id)) {
        if (other == component.Get())
            return true;
        if (&other->Object() != &object)
            return Refuse("UI element registration rejected for '{}'. The ID is already assigned to '{}' and cannot "
                          "point to '{}'.",
                          id, other->Object().Name(), object.Name());
        // Exact types are compared, so a class and one derived from it can share an id.
        if (&other->Type() == &component->Type())
            return Refuse("UI element registration rejected for '{}'. A {} is already registered on '{}'.", id,
                          other->Type().consumer.type->name, object.Name());
    }
    // Without a scene root the entry counts as outside any scene, and outlasts an unload.
    const SceneObject* scene = Runtime::Get<Scenes>().SceneRoot();
    _entries.push_back({std::string(id), component, scene && object.IsWithin(*scene)});
    return true;
}

bool UiElementRegistry::Unregister(std::string_view id, Ref<Component> component) {
    return component && std::erase_if(_entries, [&](const RegistryEntry& entry) {
                            return entry.id == id && entry.component == component;
                        }) > 0;
}

std::vector<Component*> UiElementRegistry::ComponentsOf(std::string_view id) {
    // Pruning first keeps null pointers out of the result.
    std::erase_if(_entries, [](const RegistryEntry& entry) { return !entry.component; });
    std::vector<Component*> components;
    for (const RegistryEntry& entry : _entries)
        if (entry.id == id)
            components.push_back(entry.component.Get());
    return components;
}

} // namespace Velkor
