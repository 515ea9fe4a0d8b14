#pragma once

#include "Engine/Inject/Container.h"
#include "Engine/Scene/SceneObject.h"

namespace Velkor {

/// Gives an object a container of its own, whose services tick while the object is active and end with it.
class Context final : public Component {
public:
    Container& GetContainer() { return *_container; }

private:
    friend class Instantiation;
    friend class SceneGraph;

    void FixedTick() override { _container->RunHook(FixedTickHook); }
    void Tick() override { _container->RunHook(TickHook); }
    void LateTick() override { _container->RunHook(LateTickHook); }
    void PrefetchReach(Hook hook) const override { _container->PrefetchReach(hook); }

    std::optional<Container> _container;
};

/// Holds every object, and runs the components' starts, ticks and destruction.
class SceneGraph : public System {
public:
    SceneGraph();
    ~SceneGraph() override;

    /// The root of all. Its container is the parent of the project's: the host binds its devices and settings there.
    SceneObject& World() const { return *_world; }
    /// Where objects go that name no parent: the open scene, else the project, else the world.
    SceneObject& DefaultParent() const;

    void DestroyLater(SceneObject& object) { _doomedObjects.push_back(Ref<SceneObject>::Lasting(object)); }
    void DestroyLater(Component& component) { _doomedComponents.push_back(Ref<Component>::Lasting(component)); }
    /// Only between the phases in which game code runs.
    static void DestroyNow(SceneObject& object);

    /// Puts a component on the tick lists or takes it off, as its state asks.
    void UpdateTicking(Component& component);

    Ref<SceneObject> projectRoot;
    Ref<SceneObject> sceneRoot;

private:
    static void RetireTree(SceneObject& object);
    void RunStarts();
    void RunTicks(Ticking::Hook hook);
    void RunDestruction();
    void Shutdown();

    SceneObject* _world;
    std::vector<Ref<Component>> _starting;
    std::array<std::vector<Component*>, Ticking::HookCount> _ticking;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

} // namespace Velkor
