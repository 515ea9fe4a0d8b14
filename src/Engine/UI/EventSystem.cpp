#include "Engine/UI/EventSystem.h"

#include "Engine/Scene/SceneGraph.h"
#include "Engine/UI/Canvases.h"
#include "Engine/UI/Graphic.h"

namespace Velkor {

REGISTER_COMPONENT(EventSystem)

namespace {

struct Switches : System {
    std::vector<Ref<EventSystem>> all;
};

/// The root of the open scene or of the project, whichever the object is in, or else that of the world.
const SceneObject& RealmOf(const SceneObject& object) {
    const SceneGraph& graph = Runtime::Get<SceneGraph>();
    for (const Ref<SceneObject>& root : {graph.sceneRoot, graph.projectRoot})
        if (root && object.IsWithin(*root))
            return *root;
    return graph.World();
}

} // namespace

void EventSystem::HandleLoaded() {
    std::vector<Ref<EventSystem>>& all = Runtime::Get<Switches>().all;
    std::erase(all, nullptr);
    all.emplace_back(this);
}

SceneObject* EventSystem::HitTest(Vec2 point) {
    const auto hit = Canvases::Current().HitTest(point);
    return hit ? &hit->graphic->Object() : nullptr;
}

bool EventSystem::IsOnFor(const SceneObject& object) {
    return std::ranges::none_of(Runtime::Get<Switches>().all, [&](const Ref<EventSystem>& system) {
        return system && !system->IsRunning() && &RealmOf(system->Object()) == &RealmOf(object);
    });
}

} // namespace Velkor
