/*
 * Owns the tree through its world object and drives the components from the frame's phases. A
 * component that begins to run waits in the starting list, moves to the tick lists in the start
 * phase, and leaves them when it stops running. Doomed objects and components wait in lists of
 * their own until the destruction phase. These lists may grow or lose entries while they are
 * walked, so the walks go by index and tolerate nulls.
 */
#include "Engine/Scene/SceneGraph.h"

namespace Velkor {

SceneGraph::SceneGraph() : _world(new SceneObject("World", nullptr)) {
    _world->Release();
    // Attached by hand instead of through AddComponent, which would look for a container to inject
    // from and find this context before it has one.
    auto& context = static_cast<Context&>(_world->Attach(ComponentType::Of<Context>()));
    context._container.emplace().Initialize();

    OnPhase(Phase::FixedTick).Subscribe(*this, [this] { RunTicks(Ticking::FixedTickHook); });
    OnPhase(Phase::Start).Subscribe(*this, &SceneGraph::RunStarts);
    OnPhase(Phase::Tick).Subscribe(*this, [this] { RunTicks(Ticking::TickHook); });
    OnPhase(Phase::LateTick).Subscribe(*this, [this] { RunTicks(Ticking::LateTickHook); });
    OnPhase(Phase::Destruction).Subscribe(*this, &SceneGraph::RunDestruction);
    OnPhase(Phase::Shutdown).Subscribe(*this, &SceneGraph::Shutdown);
}

SceneGraph::~SceneGraph() {
    delete _world;
}

void SceneGraph::Shutdown() {
    // Each destroyed child detaches itself from the world, which is what ends this loop. The last
    // child goes first.
    while (!_world->Children().empty())
        DestroyNow(*_world->Children().back());
    // What the host bound goes too, while the other systems are still there.
    _world->GetComponent<Context>()->_container.emplace();
}

SceneObject& SceneGraph::DefaultParent() const {
    return sceneRoot ? *sceneRoot : projectRoot ? *projectRoot : *_world;
}

void SceneGraph::UpdateTicking(Component& component) {
    // Not yet started, so it gets no tick: RunStarts sets the flag and calls this again to put it
    // on the lists.
    if (component._isRunning && !component._isStarted) {
        _starting.push_back(Ref<Component>::Lasting(component));
        return;
    }
    for (size_t hook = 0; hook < _ticking.size(); ++hook) {
        int& index = component._tickIndices[hook];
        if (index >= 0 && !component._isRunning) {
            // The slot is set to null and not erased, because RunTicks may be walking this list
            // and the other components' indices must stay true. RunTicks closes the gap
            // afterwards.
            _ticking[hook][std::exchange(index, -1)] = nullptr;
        } else if (index < 0 && component._isRunning && component._hooks & 1u << hook) {
            index = static_cast<int>(_ticking[hook].size());
            _ticking[hook].push_back(&component);
        }
    }
}

void SceneGraph::RunStarts() {
    // The size is read anew each time, so a component that starts running inside another's
    // HandleStarted is started in this same pass.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // A component switched off and on again before its start is queued twice; the exchange
        // lets the first entry start it and skips the second.
        if (!component || !component->_isRunning || std::exchange(component->_isStarted, true))
            continue;
        UpdateTicking(*component);
        Guarded([&] { component->HandleStarted(); });
    }
    _starting.clear();
}

void SceneGraph::RunTicks(Ticking::Hook hook) {
    std::vector<Component*>& components = _ticking[hook];
    // A hook may add components at the end, which wait for the next frame, and remove some, which leave a null.
    const size_t count = components.size();
    WalkAhead(
        count,
        [&](size_t i) {
            if (components[i])
                components[i]->PrefetchOwn();
        },
        [&](size_t i) {
            if (Component* component = components[i]) {
                component->Object().PrefetchPlacement();
                // An object's container holds its first ticking service within the first lines asked for.
                if (&component->Type() == &ComponentType::Of<Context>())
                    if (const auto& container = static_cast<Context*>(component)->_container)
                        container->PrefetchTicking(hook);
            }
        },
        [&](size_t i) {
            // The next one is at hand by now, and what it points to can be asked for while this one runs.
            if (i + 1 < count)
                if (const Component* next = components[i + 1])
                    next->PrefetchReach(hook);
            if (components[i])
                components[i]->RunHook(hook);
        });

    // Closing the gaps moves components, so their stored indices are written again: from A, null,
    // B, the last goes from index 2 to 1.
    if (std::erase(components, nullptr) > 0)
        for (size_t i = 0; i < components.size(); ++i)
            components[i]->_tickIndices[hook] = static_cast<int>(i);
}

void SceneGraph::RunDestruction() {
    // Objects doomed during the walk are reached as well. One that already went with its parent
    // yields null and is skipped.
    for (size_t i = 0; i < _doomedObjects.size(); ++i)
        if (SceneObject* object = _doomedObjects[i].Get())
            DestroyNow(*object);
    _doomedObjects.clear();

    for (size_t i = 0; i < _doomedComponents.size(); ++i) {
        if (Component* component = _doomedComponents[i].Get()) {
            component->NotifyDestroyed();
            component->Retire();
            // Taken out of its object before the delete, so that no dangling pointer stays behind;
            // the hearer bits go by position and must then be counted again.
            std::erase(component->_object->_components, component);
            component->_object->RecountHearers();
            delete component;
        }
    }
    _doomedComponents.clear();
}

void SceneGraph::DestroyNow(SceneObject& object) {
    // First every farewell, while all is still there; then all lives end; only then is anything deleted.
    object._isDoomed = true;
    const std::vector<Context*> contexts = object.GetComponentsInChildren<Context>();
    // The contexts were gathered parents first, so going backwards disposes of an inner container
    // before the outer ones around it.
    for (auto context = contexts.rbegin(); context != contexts.rend(); ++context)
        (*context)->GetContainer().Dispose();

    // Held counts as inactive whatever the object's own switch says, so the refresh turns off the
    // whole tree while it is still complete.
    object._isHeld = true;
    object.RefreshActivity();
    object.ForEachComponent([](Component& component) { component.NotifyDestroyed(); });

    RetireTree(object);
    // The destructor does not take the object out of its parent's list, so this has to come before
    // the delete.
    object.Detach();
    delete &object;
}

// Works from the top down: an object's services, its components, its children's trees, and then
// the object itself.
void SceneGraph::RetireTree(SceneObject& object) {
    if (auto* context = object.GetComponent<Context>())
        context->GetContainer().RetireServices();
    for (Component* component : object._components)
        component->Retire();
    for (SceneObject* child : object.Children())
        RetireTree(*child);
    object.Retire();
}

} // namespace Velkor
