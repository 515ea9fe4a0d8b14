/*
 * Decides once a tick whether a press has just landed on the field, and keeps the answer for
 * others to read until the next tick.
 */
#include "Game/Gameplay/InputSystem/InputManager.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Input.h"

namespace Velkor {

void InputManager::Tick() {
    const Input& input = Input::Current();
    // The ray is cast last, so it costs nothing except on the tick of a press that missed the UI.
    _isClickingForSpeedBonus = input.WentDown() && !input.IsOverUI() && !IsOverMysteryBox(input.Position());
}

bool InputManager::IsOverMysteryBox(Vec2 point) const {
    return Physics::Raycast(_camera->ScreenToRay(point), Physics::Unlimited, LayerMask::Of("MysteryBox")).has_value();
}

class InputInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<InputManager>().As<IClickSpeedInputHandler>();
    }
};

REGISTER_COMPONENT(InputInstaller)

} // namespace Velkor
