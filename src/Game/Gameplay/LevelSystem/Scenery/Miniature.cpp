/*
 * Makes a tinted copy of a field for show. LooksOf filters the field's blueprint into a new one
 * with the listed parts, HandleCreated instantiates that under this object and gives each pipe a
 * model, and ShowTube sets the mesh that those models share.
 */
#include "Game/Gameplay/LevelSystem/Scenery/Miniature.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Model.h"
#include "Game/Gameplay/LevelSystem/Scenery/Diorama.h"
#include "Game/Gameplay/LevelSystem/Scenery/Lines.h"
#include "Game/Gameplay/LevelSystem/Scenery/Scatter.h"
#include "Game/Gameplay/LevelSystem/Scenery/Terrain.h"

namespace Velkor {

namespace {

template <class... Types>
bool IsOneOf(const Blueprint::Part& part) {
    // Compares exact types, so a part of a derived type passes only if that type is listed itself.
    return ((part.type == &ComponentType::Of<Types>()) || ...);
}

Blueprint LooksOf(const Blueprint& source, bool isLandmark) {
    // Once set, it holds for everything below, which is how animators under a landmark are kept
    // while others are dropped.
    isLandmark = isLandmark || std::ranges::any_of(source.parts, IsOneOf<Landmark>);
    Blueprint looks{.name = source.name,
                    .active = source.active,
                    .position = source.position,
                    .rotation = source.rotation,
                    .scale = source.scale};
    for (const Blueprint::Part& part : source.parts)
        if (IsOneOf<Model, PathComponent, Diorama, OnLane, Landmark, Shore, Terrain, Strip, Procession, Scatter>(
                part) ||
            (isLandmark && IsOneOf<Animator>(part)))
            looks.parts.push_back(part);
    for (const Blueprint& child : source.children)
        if (child.tag != "Surroundings")
            looks.children.push_back(LooksOf(child, isLandmark));
    return looks;
}

} // namespace

void Miniature::HandleCreated() {
    const Template looks(std::make_shared<Blueprint>(LooksOf(*field, false)));
    const SceneObject& copy = Instantiate(looks, {.parent = &Object()});
    if (const SceneObject* pipes = copy.Find("pipeParents"))
        for (SceneObject* pipe : pipes->Children())
            _pipes.emplace_back(pipe->AddComponent<Model>());
    ShowTube(tube);
    // Runs after the pipes got their models, so that they are tinted as well.
    for (Model* model : copy.GetComponentsInChildren<Model>()) {
        model->SetColor("_TintColor", shroud.WithAlpha(1));
        model->SetFloat("_WhiteTintIntensity", shroud.a);
    }
}

// Before creation there are no pipes, so this only stores the tube, which HandleCreated then
// applies. An empty one leaves the meshes as they are.
void Miniature::ShowTube(const Template& other) {
    tube = other;
    if (tube)
        for (const Ref<Model>& pipe : _pipes)
            pipe->SetMesh(MeshBuilder::MeshOf(tube));
}

REGISTER_COMPONENT(Miniature)

} // namespace Velkor
