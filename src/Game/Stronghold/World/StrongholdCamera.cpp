/*
 * Flies the stronghold's camera between its resting pose and a building, and turns touches into
 * presses on world objects. Each tick the input manager tests the interface first, then casts a
 * ray from the camera and remembers the target it finds until the release. That target hears of
 * the release wherever it happens, with a flag that says whether it counts as a click.
 */
#include "Game/Stronghold/World/StrongholdCamera.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/UI.h"

namespace Velkor {

REGISTER_COMPONENT(StrongholdCamera)
REGISTER_COMPONENT(StrongholdCameraEntryAnimation)

void StrongholdCamera::HandleCreated() {
    _defaultPosition = Object().Position();
    _defaultAngles = Object().EulerAngles();
}

void StrongholdCamera::FocusOnBuilding(Vec3 buildingPosition, Vec3 positionOffset, Vec3 rotationOffset) {
    // Stops the flight under way, so that two tweens do not pull the camera to different places.
    Tween::StopAll(Object());
    Tween::Position(Object(), buildingPosition + focusedPositionOffset + positionOffset, flySeconds);
    Tween::EulerAngles(Object(), focusedRotation + rotationOffset, flySeconds);
    // Set before the event, so that a listener who asks IsFocused gets the new state.
    _isFocused = true;
    OnFocusChanged.Raise(true);
}

void StrongholdCamera::CancelFocus() {
    Tween::StopAll(Object());
    Tween::Position(Object(), _defaultPosition, flySeconds);
    Tween::EulerAngles(Object(), _defaultAngles, flySeconds);
    _isFocused = false;
    OnFocusChanged.Raise(false);
}

void StrongholdCameraEntryAnimation::HandleStarted() {
    if (positionSettings.startValue)
        Object().SetPosition(*positionSettings.startValue);
    if (rotationSettings.startValue)
        Object().SetEulerAngles(*rotationSettings.startValue);
    Tween::Position(Object(), positionSettings);
    Tween::Rotation(Object(), rotationSettings);
}

bool StrongholdInputManager::IsPointerOverUI(Vec2 point) {
    return EventSystem::HitTest(point) != nullptr;
}

bool StrongholdInputManager::IsTouchOverUI() const {
    const Input& input = Input::Current();
    return (input.IsDown() || input.WentUp()) && IsPointerOverUI(input.Position());
}

void StrongholdInputManager::Tick() {
    if (!_camera.mainCamera)
        return;
    const Input& input = Input::Current();
    // The press comes first, so that a tap that begins and ends within one tick still finds its
    // target.
    if (input.WentDown())
        Press(input.Position());
    if (input.WentUp())
        Release(input.Position());
}

void StrongholdInputManager::Press(Vec2 point) {
    if (IsPointerOverUI(point))
        return;
    const std::optional<RaycastHit> hit =
        Physics::Raycast(_camera.GetCamera().ScreenToRay(point), Physics::Unlimited, _settings.clickLayers);
    if (!hit)
        return;
    // Climbs from the collider towards the root and stops at the nearest target, so a collider on
    // a child can serve a view on its parent.
    for (SceneObject* object = &hit->collider->Object(); object; object = object->Parent())
        for (Component* component : object->Components())
            if (auto* target = dynamic_cast<IStrongholdPointerTarget*>(component)) {
                _pressed = target;
                _pressedComponent = *component;
                target->HandlePointerDown();
                return;
            }
}

void StrongholdInputManager::Release(Vec2 point) {
    IStrongholdPointerTarget* pressed = std::exchange(_pressed, nullptr);
    // The raw pointer is used only while its component still exists. Over the interface the target
    // gets false, so it can end its pressed look without a click.
    if (pressed && _pressedComponent)
        pressed->HandlePointerUp(!IsPointerOverUI(point));
    _pressedComponent = {};
}

} // namespace Velkor
