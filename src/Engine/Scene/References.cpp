/*
 * Turns the text of a template's reference field into scene objects, looking outward from the
 * object being read until something fits, and fails through the reader when nothing does.
 */
#include "Engine/Scene/References.h"

namespace Velkor::Detail {

SceneObject& FindReferenced(const Json& json, Reader& reader) {
    std::string path;
    ReadValue(path, json, reader);
    if (path == "." && reader.object)
        return *reader.object;
    // A template is linked before it is put into the scene, so the search ends at its root.
    for (SceneObject* from = reader.object; from; from = from->Parent()) {
        // At each level, what lies below wins over the level's own name, and a nearer level wins
        // over a farther one.
        if (SceneObject* found = from->Find(path))
            return *found;
        if (from->Name() == path)
            return *from;
    }
    reader.Fail(fmt::format("there is no object \"{}\"", path));
}

std::vector<SceneObject*> FindAllReferenced(const Json& json, Reader& reader) {
    std::vector<std::string> paths;
    ReadValue(paths, json, reader);
    std::vector<SceneObject*> objects;
    for (const std::string& path : paths) {
        if (path.ends_with("/*")) {
            const auto children = FindReferenced(path.substr(0, path.size() - 2), reader).Children();
            objects.insert(objects.end(), children.begin(), children.end());
        } else {
            objects.push_back(&FindReferenced(path, reader));
        }
    }
    return objects;
}

} // namespace Velkor::Detail
