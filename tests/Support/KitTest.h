#pragma once

#include "Support/GameTest.h"

namespace Velkor {

/// The real project, with a scene that is one canvas of the test's own.
class KitTest : public GameTest {
protected:
    void Open(std::string_view xml, Bindings bindings = {}) {
        // Start-up must be over, or it would open its own scene on top.
        if (_scenes == 0)
            Drive("wait 3");
        const std::string path = fmt::format("Test/Scene{}", ++_scenes);
        Runtime::Get<Resources>().AddFile(path + ".xml", fmt::format("<Canvas>{}</Canvas>", xml));
        Runtime::Get<Scenes>().Load(Template(path), std::move(bindings));
        Drive("wait 0.05");
    }

    /// In the scene, or else in the project.
    template <class T = SceneObject>
    T& Find(std::string_view name) {
        const Scenes& scenes = Runtime::Get<Scenes>();
        SceneObject* found = scenes.SceneRoot()->Find(name);
        const Ref<SceneObject> object = found ? found : scenes.ProjectRoot()->Find(name);
        if constexpr (std::same_as<T, SceneObject>)
            return *object;
        else
            return object->Require<T>();
    }

private:
    int _scenes = 0;
};

} // namespace Velkor
