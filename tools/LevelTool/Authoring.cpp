/*
 * Turns a live field object, or an exported curve, into XML text. Bake, SelectTraps and
 * MakePipePoints first let the field's own component do its work, then read the outcome back from
 * the scene and print it. They therefore change the field they are given, and it should be a
 * throwaway instance. ShowGizmos prints nothing and adds lines and labels under the field instead.
 */
#include "LevelTool/Authoring.h"

#include "Engine/Physics/MeshHolder.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/UI/Label.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/LevelSystem/PathTools/PathGizmos.h"
#include "Game/Gameplay/LevelSystem/PathTools/SplineChildArranger.h"
#include "Game/Gameplay/LevelSystem/PathTools/SplineGen.h"
#include "Game/Gameplay/LevelSystem/Traps/PirateIslandAnchorTrap.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"
#include "Game/Gameplay/LevelSystem/Traps/VolcanoTraps.h"

#include <fmt/ranges.h>

namespace Velkor::Authoring {

namespace {

constexpr float GizmoWidth = 0.012f, GizmoAlpha = 0.55f;

// Keeps three decimals, so 1.23456 is written as 1.235 and -0.0002 as 0.
std::string Text(Vec3 vector) {
    // Adding zero turns a negative zero into a plain one.
    const Vec3 rounded = glm::round(vector * 1000.0f) / 1000.0f + 0.0f;
    return fmt::format("{} {} {}", rounded.x, rounded.y, rounded.z);
}

std::string Text(std::span<const Vec3> points) {
    std::vector<std::string> texts;
    for (const Vec3& point : points)
        texts.push_back(Text(point));
    return fmt::to_string(fmt::join(texts, ", "));
}

// Position and rotation only; the object's scale is not written.
std::string PlaceOf(const SceneObject& object) {
    return fmt::format(R"(name="{}" position="{}" rotation="{}")", object.Name(), Text(object.Position()),
                       Text(object.EulerAngles()));
}

} // namespace

// The points are written as one comma-separated list, with the closed attribute present only for a
// closed path. An empty optional means the importer gave no path, so the caller has nothing to
// print.
std::optional<std::string> ImportCurve(std::string_view json, const CurveImportOptions& options) {
    const std::optional<BezierPath> path = CurvePathImporter::Import(json, PathSpace::Xyz, options);
    if (!path)
        return std::nullopt;
    return fmt::format("style=\"Bezier\" {}lane=\"{}\"\n", path->IsClosed() ? "closed=\"true\" " : "",
                       Text(path->Points()));
}

std::string Bake(SceneObject& field) {
    SplineGen& tool = field.Require<SplineGen>();
    // Baking comes first because the loops below read the children of Directions and Boundaries,
    // where its results are expected.
    tool.Bake();

    std::string xml = "<Object>\n  <Object name=\"Directions\">\n";
    // All markers are written with the tool's one direction template and differ only in name,
    // position and rotation.
    for (const SceneObject* marker : field.Find("Directions")->Children())
        xml += fmt::format("    <Object template=\"{}\" {}/>\n", tool.directionTemplate.Path(), PlaceOf(*marker));
    xml += "  </Object>\n  <Object name=\"Boundaries\" layer=\"Wall\">\n";
    for (const MeshHolder* wall : field.Find("Boundaries")->GetComponentsInChildren<MeshHolder>())
        xml += fmt::format("    <BakedWall {} friction=\"0\"\n      vertices=\"{}\"\n      indices=\"{}\"/>\n",
                           PlaceOf(wall->Object()), Text(wall->mesh->vertices), fmt::join(wall->mesh->indices, " "));
    return xml + "  </Object>\n</Object>\n";
}

std::string SelectTraps(SceneObject& field) {
    LevelView& level = field.Require<LevelView>();
    level.AutoSelectTraps();
    std::vector<std::string> names;
    for (const Ref<TrapView>& trap : level.TrapViews()) {
        const std::string& name = trap->Object().Name();
        // The printed list refers to traps by name alone, so looking up the name has to lead back
        // to this very trap. If two are called "Spikes", the lookup finds one of them and the
        // other raises the error.
        if (field.Find(name) != &trap->Object())
            throw DataError(fmt::format("{}: give this trap a name of its own", trap->Object().Path()));
        names.push_back(name);
    }
    return fmt::format("<LevelView Settings.trapSettings.trapViews=\"{}\"/>\n", fmt::join(names, " "));
}

std::string MakePipePoints(SceneObject& field) {
    LevelView& level = field.Require<LevelView>();
    level.AutoCreatePipeParent();
    if (level.pipeParents.empty())
        throw DataError("The field has no tubes; put one where each pipe point is to be");
    std::string xml = "<LevelView pipeParents=\"pipePoints/*\"/>\n<Object name=\"pipePoints\">\n";
    for (const Ref<SceneObject>& point : level.pipeParents)
        xml += fmt::format("  <Object {}/>\n", PlaceOf(*point));
    return xml + "</Object>\n";
}

// The tools record their lines into one shared collection, which is then turned into real line
// renderers so that a picture of the scene contains them.
void ShowGizmos(SceneObject& field) {
    PathGizmos gizmos;
    for (const SplineGen* tool : field.GetComponentsInChildren<SplineGen>())
        tool->DrawGizmos(gizmos);
    for (SplineChildArranger* tool : field.GetComponentsInChildren<SplineChildArranger>())
        tool->DrawGizmos(gizmos);
    for (const PirateIslandAnchorTrap* trap : field.GetComponentsInChildren<PirateIslandAnchorTrap>())
        trap->DrawGizmos(gizmos);
    for (const LavaParticleGenerator* sparks : field.GetComponentsInChildren<LavaParticleGenerator>())
        sparks->DrawGizmos(gizmos);
    for (const auto& [from, to, color] : gizmos.Lines()) {
        // Being a child of the field, each line goes away with it.
        auto& line = SceneObject::Create("Gizmo", &field).AddComponent<LineRenderer>();
        // Both ends are raised equally, so the line keeps its direction and sits just above the
        // recorded height.
        line.points = {from + Axis::Up * 0.05f, to + Axis::Up * 0.05f};
        line.width = GizmoWidth;
        line.SetColors(color.WithAlpha(GizmoAlpha), color.WithAlpha(GizmoAlpha));
    }

    const VertexPath& lane = field.Require<PathComponent>().Path();
    // One mark per whole unit, both ends included: a lane 12.7 long gets 13 marks, from 0 to 12.
    for (int at = 0; at <= FloorToInt(lane.Length()); ++at)
        Instantiate<Label>(Template("Levels/DistanceMark"),
                           {.parent = field, .position = lane.PointAt(static_cast<float>(at))})
            .SetText(std::to_string(at));
}

} // namespace Velkor::Authoring
