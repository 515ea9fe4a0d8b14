/*
 * Opens the project and switches scenes one request at a time. Load and Unload only queue a
 * request and hand back its task; the SceneSwitch phase takes the oldest, destroys the open scene
 * and instantiates the new one. The roots are kept in the SceneGraph, while the open path and load
 * time are kept here.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Core/Waits.h"
#include "Engine/Scene/SceneGraph.h"

namespace Velkor {
namespace {

/// Instantiates under the world with a container of its own, noting the root before any of its code runs.
SceneObject& OpenRoot(const Template& source, Ref<SceneObject>& root, Container* parent, Bindings bindings) {
    return Instantiate(source, {.parent = Runtime::Get<SceneGraph>().World(),
                                .container = parent,
                                .bindings = bindings ? std::move(bindings) : [](Container&) {},
                                .prepare = [&root](SceneObject& object) { root = object; }});
}

} // namespace

Scenes::Scenes() {
    OnPhase(Phase::SceneSwitch).Subscribe(*this, &Scenes::Switch);
}

Container& Scenes::OpenProject(const Template& project, std::vector<std::string> scenePaths, Bindings bindings) {
    _scenePaths = std::move(scenePaths);
    return OpenRoot(project, Runtime::Get<SceneGraph>().projectRoot, nullptr, std::move(bindings)).GetContainer();
}

Task Scenes::Load(int index, Bindings bindings) {
    // Bad indices throw at once in the caller, before anything is queued.
    if (index < 0 || index >= std::ssize(_scenePaths))
        throw std::out_of_range(fmt::format("There is no scene with the index {}", index));
    return Load(Template(_scenePaths[index]), std::move(bindings));
}

Task Scenes::Load(Template scene, Bindings bindings) {
    return _requests.emplace_back(std::move(scene), std::move(bindings), Task(new TaskState)).task;
}

TaskOf<bool> Scenes::Preload(Template scene) {
    co_await NextFrame();
    bool isSound = false;
    // The template is fetched here ahead of its use. If that throws, isSound keeps its false and
    // the task yields that instead of the exception.
    Guarded([&] { isSound = scene.Shared() != nullptr; });
    co_return isSound;
}

Task Scenes::Unload() {
    // An empty template is the sign to close the open scene and put nothing in its place.
    return Load(Template());
}

int Scenes::OpenIndex() const {
    // A scene opened by a path outside the project's list, or no open scene at all, gives NoIndex.
    const auto found = std::ranges::find(_scenePaths, _openPath);
    return found != _scenePaths.end() ? static_cast<int>(found - _scenePaths.begin()) : NoIndex;
}

SceneObject* Scenes::SceneRoot() const {
    return Runtime::Get<SceneGraph>().sceneRoot.Get();
}

SceneObject* Scenes::ProjectRoot() const {
    return Runtime::Get<SceneGraph>().projectRoot.Get();
}

void Scenes::Switch() {
    if (_requests.empty())
        return;
    // Moved out of the queue before any scene code runs, so a Load from within that code is
    // appended behind and waits for a later switch.
    Request request = std::move(_requests.front());
    _requests.erase(_requests.begin());

    try {
        // Read first: a scene that is missing or malformed leaves the player in the old one.
        if (request.scene)
            request.scene.Shared();
        if (SceneObject* old = SceneRoot()) {
            SceneGraph::DestroyNow(*old);
            _openPath.clear();
            OnUnloaded.Raise();
        }
        if (request.scene) {
            // Set before the scene is instantiated, so that its code already finds the right
            // OpenIndex.
            _openPath = request.scene.Path();
            _loadTime = Time::Now();
            Container* project = ProjectRoot() ? &ProjectRoot()->GetContainer() : nullptr;
            OpenRoot(request.scene, Runtime::Get<SceneGraph>().sceneRoot, project, std::move(request.bindings));
            OnLoaded.Raise(OpenIndex());
        }
    } catch (...) {
        Log::CurrentException();
        // If reading failed, the old scene is still open and keeps its path. If opening failed and
        // left no root, the path must not name a scene that isn't there.
        if (!SceneRoot())
            _openPath.clear();
        request.task.Cancel();
    }
    request.task.State()->Complete();
}

} // namespace Velkor
