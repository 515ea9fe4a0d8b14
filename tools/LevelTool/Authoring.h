#pragma once

#include "Engine/Engine.h"
#include "Game/Gameplay/LevelSystem/PathTools/CurvePathImporter.h"

// The commands of `velkor-level`. Each gives XML for the author to paste, so that no hand-written file is rewritten.
namespace Velkor::Authoring {

/// The attributes that make the curve a field's lane. Nothing when the import is refused, which is logged.
std::optional<std::string> ImportCurve(std::string_view json, const CurveImportOptions& options);
/// A template of the field's markers and walls, for its `baked` parameter.
std::string Bake(SceneObject& field);
std::string SelectTraps(SceneObject& field);
std::string MakePipePoints(SceneObject& field);
/// Shows the path tools' gizmos and the distances along the lane in the scene.
void ShowGizmos(SceneObject& field);

} // namespace Velkor::Authoring
