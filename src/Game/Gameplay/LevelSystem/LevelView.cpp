/*
 * Answers questions about a level's field from its authored lists, and offers two authoring
 * helpers that fill those lists from the object tree.
 */
#include "Game/Gameplay/LevelSystem/LevelView.h"

#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"
#include "Game/Gameplay/TubeSystem/TubeView.h"

namespace Velkor {

int LevelView::MaxTrapSpeed() const {
    // Only the first trap is asked, so it speaks for the whole field.
    return TrapViews().empty() ? 0 : TrapViews().front()->MaxSpeedLevel();
}

Vec3 LevelView::GetRandomMysteryBoxPosition() const {
    // The level must list at least one position.
    return Random::Pick(Settings.mysteryBoxPositions)->Position();
}

void LevelView::AutoSelectTraps() {
    const std::vector<TrapView*> traps = Object().GetComponentsInChildren<TrapView>();
    Settings.trapSettings.trapViews.assign(traps.begin(), traps.end());
}

void LevelView::AutoCreatePipeParent() {
    pipeParents.clear();
    // The tubes are gathered before the loop, so creating and destroying objects does not disturb
    // it.
    for (const TubeView* view : Object().GetComponentsInChildren<TubeView>()) {
        SceneObject& tube = view->Object();
        SceneObject& point = SceneObject::Create("PipePoint", tube.Parent());
        // The pose must be copied before the tube is destroyed; the point shares the tube's parent
        // and so survives it.
        point.SetPositionAndRotation(tube.Position(), tube.Rotation());
        pipeParents.emplace_back(point);
        tube.Destroy();
    }
}

REGISTER_COMPONENT(LevelView)

} // namespace Velkor
