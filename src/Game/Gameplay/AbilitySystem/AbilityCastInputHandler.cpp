/*
 * Turns the pointer into a held flag, a point on the ability plane and a release event.
 */
#include "Game/Gameplay/AbilitySystem/AbilityCastInputHandler.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/UI.h"

namespace Velkor {
namespace {

constexpr float RayLength = 100;

} // namespace

void AbilityCastInputHandler::Tick() {
    const Input& input = Input::Current();
    const bool isIdle = !_isClicking && !input.IsDown();
    if (isIdle || IsPointerOverUI(input.Position()))
        return;

    // Raised before the flag and the point are updated, so listeners still read the last aimed
    // position.
    if (_isClicking && input.WentUp())
        OnClickRelease.Raise();
    _isClicking = input.IsDown();
    if (!_isClicking)
        return;
    // A ray that misses the plane leaves the former point in place.
    if (const auto hit = Physics::Raycast(_camera->ScreenToRay(input.Position()), RayLength, _abilityPlane))
        _castPosition = {hit->point.x, CastHeight, hit->point.z};
}

bool AbilityCastInputHandler::IsPointerOverUI(Vec2 position) {
    return EventSystem::HitTest(position) != nullptr;
}

} // namespace Velkor
