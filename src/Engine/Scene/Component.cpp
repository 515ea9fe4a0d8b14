/*
 * Takes a component through injection, creation, enabling and destruction. Its state is a few
 * flags, and the methods that end in IfDue compare them with the object's activity, so they can be
 * called again without repeating a hook. The flags change before the hook runs, so a hook that
 * calls back in sees the new state.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/SceneGraph.h"

namespace Velkor {
namespace {

// The brackets keep nesting apart: a holding b gives "<a<b<>>>", a beside b gives "<a<>b<>>".
void AppendKey(std::string& key, const std::vector<XmlNode>& nodes) {
    key += '<';
    for (const XmlNode& node : nodes) {
        key += node.tag;
        for (const auto& [name, value] : node.attributes)
            key.append("\n").append(name).append("=").append(value);
        AppendKey(key, node.children);
    }
    key += '>';
}

} // namespace

std::string Content::Key() const {
    std::string key;
    AppendKey(key, nodes);
    return key;
}

// Goes to the head of the component's list, so InjectFrom meets the last built slot first.
Detail::InjectionSlot::InjectionSlot(Component* component, TypeId type, std::string_view id, bool isRequired)
    : type(type), id(id), isRequired(isRequired), next(std::exchange(component->_injectionSlots, this)) {}

Json Component::WriteFields() {
    FieldList fields;
    _type->describe(*this, fields);
    return fields.Write();
}

void Component::ReadFields(const Json& fields) {
    FieldList list;
    _type->describe(*this, list);
    Reader reader(_type->consumer.type->name, Strictness::Lenient, _object);
    list.Read(fields, reader);
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    // Before the component is attached, only the switch is stored.
    if (_object)
        EnableOrDisableIfDue();
}

void Component::DestroyComponent() {
    if (std::exchange(_isDoomed, true))
        return;
    // The doomed flag makes shouldRun false, so HandleDisabled comes now if it was running.
    EnableOrDisableIfDue();
    Runtime::Get<SceneGraph>().DestroyLater(*this);
}

std::span<Component* const> Component::Siblings() const {
    return _object->Components();
}

void Component::InjectFrom(Container& container) {
    Injection injection(container, _type->consumer);
    for (Detail::InjectionSlot* slot = _injectionSlots; slot; slot = slot->next)
        slot->target = injection.Resolve(slot->type, slot->id, slot->isRequired).pointer;
}

void Component::CreateIfDue() {
    if (_object->IsActiveInHierarchy() && !std::exchange(_isCreated, true)) {
        // One added to a pooled object during a life, as a particle system adds its renderer, is made for all of them.
        const Life::Making making(PartOf() ? PartOf() : _object->PartOf());
        Guarded([this] { HandleCreated(); });
    }
}

void Component::EnableOrDisableIfDue() {
    const bool shouldRun = _isCreated && _isEnabled && !_isDoomed && _object->IsActiveInHierarchy();
    if (shouldRun == std::exchange(_isRunning, shouldRun))
        return;
    Runtime::Get<SceneGraph>().UpdateTicking(*this);
    Guarded([&] { shouldRun ? HandleEnabled() : HandleDisabled(); });
}

void Component::NotifyDestroyed() {
    _isDoomed = true;
    // Clearing the flag keeps a second call from running the hook again.
    if (std::exchange(_isCreated, false))
        Guarded([this] { HandleDestroyed(); });
}

} // namespace Velkor
