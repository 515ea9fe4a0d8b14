/*
 * Lends out copies of a template and takes them back; beyond the first batch, a new copy is
 * instantiated only when no idle one is fit for use. Idle items leave at the front of the queue
 * and come back at its end. An item's Life spans the parts found in it when it was made, begins as
 * it is taken and ends as it is returned.
 */
#include "Engine/Scene/Pool.h"

#include "Engine/Scene/SceneGraph.h"

namespace Velkor {
namespace {

void AddParts(Life& life, SceneObject& object) {
    life.Add(object);
    for (Component* component : object.Components())
        life.Add(*component);
    for (SceneObject* child : object.Children())
        AddParts(life, *child);
}

} // namespace

void PoolBase::Initialize() {
    while (_made < _settings.initialSize)
        _idle.emplace_back(Make());
}

SceneObject& PoolBase::Take() {
    while (!_idle.empty()) {
        // The longest idle first: one that died in this very call stack may still be in the middle of its death.
        SceneObject* item = _idle.front().Get();
        // It leaves the queue before it is looked at, so a destroyed or doomed item is forgotten
        // and the loop tries the next.
        _idle.erase(_idle.begin());
        if (item && !item->IsDoomed()) {
            item->ForEachComponent([](Component& component) { Guarded([&] { component.HandleReused(); }); });
            return Begin(*item);
        }
    }
    return Begin(Make());
}

SceneObject& PoolBase::Begin(SceneObject& item) {
    if (Life* life = item.PartOf())
        life->Begin();
    return item;
}

bool PoolBase::Return(SceneObject& item) {
    // A second return stops here, before the life is ended or the item queued twice.
    if (std::ranges::find(_idle, item.Id(), &Ref<SceneObject>::Id) != _idle.end())
        return false;
    if (Life* life = item.PartOf())
        life->End();
    // With maxKept 2 and two items idle, a third is destroyed, yet the result is still true.
    if (_settings.maxKept > 0 && std::ssize(_idle) >= _settings.maxKept)
        item.Destroy();
    else
        _idle.push_back(Ref<SceneObject>::Lasting(item));
    return true;
}

SceneObject& PoolBase::Make() {
    if (!_group)
        _group = SceneObject::Create(_settings.group);
    ++_made;
    SceneObject& item =
        Instantiate(_settings.itemTemplate,
                    {.parent = _group, .active = false, .container = &_container, .bindings = _settings.bindings});
    HandleItemMade(item);
    // It deletes itself with the item.
    auto* life = new Life(item);
    AddParts(*life, item);
    if (auto* context = item.GetComponent<Context>())
        context->GetContainer().ForEachMade([&](Owner& service) { life->Add(service); });
    return item;
}

} // namespace Velkor
