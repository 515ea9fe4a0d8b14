#pragma once

#include "Engine/Scene/Instantiate.h"

namespace Velkor {

/// Keeps the project, which lives for the whole run, and one open scene whose container is the project's child.
/// Both are templates. A switch happens at the end of the frame, one a frame, in the order asked for.
class Scenes : public System {
public:
    static constexpr int NoIndex = -1;

    Scenes();

    /// Once, before any scene. `scenePaths` are the scenes by index. Throws when the project cannot be built.
    Container& OpenProject(const Template& project, std::vector<std::string> scenePaths, Bindings bindings = {});

    /// `bindings` are the new scene's parameters. A scene that cannot be built is logged and its task is cut short.
    Task Load(int index, Bindings bindings = {});
    Task Load(Template scene, Bindings bindings = {});
    /// Reads a scene ahead of its `Load`, leaving the open one running. False, with the error logged, if it is wrong.
    TaskOf<bool> Preload(Template scene);
    /// Leaves no scene open.
    Task Unload();

    /// Empty when none is open.
    const std::string& OpenPath() const { return _openPath; }
    /// The last part of the path: "Home".
    std::string_view OpenName() const { return std::string_view(_openPath).substr(_openPath.rfind('/') + 1); }
    int OpenIndex() const;
    bool IsSwitching() const { return !_requests.empty(); }
    /// Game seconds since the open scene began to load.
    float TimeSinceLoad() const { return static_cast<float>(Time::Now() - _loadTime); }

    /// Null when there is none. Objects under the project's root outlive scenes.
    SceneObject* SceneRoot() const;
    SceneObject* ProjectRoot() const;

    /// With the index, after the scene's services are initialised and before its components start.
    Event<int> OnLoaded;
    Event<> OnUnloaded;

private:
    struct Request {
        Template scene;
        Bindings bindings;
        Task task;
    };

    void Switch();

    std::vector<std::string> _scenePaths;
    std::vector<Request> _requests;
    std::string _openPath;
    double _loadTime = 0;
};

} // namespace Velkor
