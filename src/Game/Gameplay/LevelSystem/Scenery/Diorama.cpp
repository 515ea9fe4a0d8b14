/*
 * Gathers a level's scenery into a Site and turns the result into models. Landmarks are merged
 * first, then the enabled pieces run through three passes, and each material's batch becomes one
 * child object. The Site works in the diorama's own space, which MatrixOf supplies.
 */
#include "Game/Gameplay/LevelSystem/Scenery/Diorama.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Model.h"
#include "Game/Gameplay/LevelSystem/Scenery/Site.h"

namespace Velkor {

namespace {

Diorama& DioramaAbove(const Component& component) {
    Diorama* diorama = component.Object().GetComponentInParents<Diorama>();
    if (!diorama)
        throw std::logic_error(fmt::format("{} is not in a Diorama", component.Object().Path()));
    return *diorama;
}

} // namespace

Mat4 SceneryPiece::ToSite() const {
    return DioramaAbove(*this).MatrixOf(Object());
}

const VertexPath& Diorama::Lane() {
    // Built on first use, whichever caller asks first, and kept; a later change to the path does
    // not reach it.
    if (!_lane)
        _lane.emplace(lane->Bezier(), MatrixOf(lane->Object()));
    return *_lane;
}

// Climbs to the diorama, which counts as identity, so the object must be the diorama's own or
// below it. A child at x = 1 under a parent at x = 3 with scale 2 lands at 3 + 2 * 1 = 5.
Mat4 Diorama::MatrixOf(const SceneObject& object) const {
    if (&object == &Object())
        return Mat4(1);
    const Mat4 placed = glm::translate(MatrixOf(*object.Parent()), object.LocalPosition());
    return glm::scale(placed * glm::mat4_cast(object.LocalRotation()), object.LocalScale());
}

void Diorama::HandleCreated() {
    Site site(Lane(), seed);
    MergeLandmarks(site, Object(), false);
    const std::vector<SceneryPiece*> pieces = Object().GetComponentsInChildren<SceneryPiece>();
    // The passes are the outer loop, so the last piece in the tree has surveyed before the first
    // one builds.
    for (const auto pass : {&SceneryPiece::Survey, &SceneryPiece::Build, &SceneryPiece::Fill})
        for (SceneryPiece* piece : pieces)
            if (piece->IsEnabled())
                (piece->*pass)(site);

    for (const auto& [material, builder] : site.Batches()) {
        SceneObject& object = SceneObject::Create("Scenery", &Object());
        object.SetLayer(Object().Layer());
        Model& model = object.AddComponent<Model>();
        model.SetMaterial(material);
        model.SetMesh(builder.Build());
    }
}

void Diorama::MergeLandmarks(Site& site, const SceneObject& object, bool isMoving) const {
    // Passed down the recursion, so one animator keeps everything below it out of the merge.
    isMoving = isMoving || object.GetComponent<Animator>();
    Model* model = object.GetComponent<Model>();
    if (model && model->CurrentMesh() && !model->material && !isMoving && object.GetComponentInParents<Landmark>()) {
        const Mat4 matrix = MatrixOf(object);
        site.Builder().Add(model->CurrentMesh(), matrix, model->CurrentAppearance().color, model->castShadow);
        site.AddLandmark(model->CurrentMesh()->LocalBounds(), matrix);
        // Its mesh is in the batch now, and would be drawn twice if this stayed on.
        model->SetEnabled(false);
    }
    for (const SceneObject* child : object.Children())
        if (child->IsActive())
            MergeLandmarks(site, *child, isMoving);
}

void OnLane::HandleLoaded() {
    Diorama& diorama = DioramaAbove(*this);
    // On a lane of length 20, an `at` of -2 gives 18.
    const VertexPath::Vertex spot = diorama.Lane().At(at < 0 ? diorama.Lane().Length() + at : at);
    const SceneObject& root = diorama.Object();
    Object().SetPositionAndRotation(root.TransformPoint(spot.point + spot.normal * side),
                                    root.Rotation() * LookRotation(spot.direction) * Euler({0, turn, 0}));
}

void OnLane::Survey(Site& site) {
    if (clearing > 0)
        site.KeepInSight(OnGround(ToSite() * Vec4(0, 0, clearingAhead, 1)), clearing);
}

REGISTER_COMPONENT(Diorama)
REGISTER_COMPONENT(OnLane)
REGISTER_COMPONENT(Landmark)

} // namespace Velkor
