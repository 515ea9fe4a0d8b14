/*
 * Keeps the renderer's lists of enabled cameras and suns, and turns their settings into the
 * viewpoint and lighting of the moment. Both add themselves when enabled and must take themselves
 * out when disabled, as the lists hold bare pointers. `Camera::Main` searches the list anew on
 * each call.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"

namespace Velkor {

Camera* Camera::Main() {
    Camera* main = nullptr;
    // Equal depths go to the camera enabled first; if none is without a target, the result is
    // null.
    for (Camera* camera : Runtime::Get<Renderer>()._cameras)
        if (!camera->target && (!main || camera->depth < main->depth))
            main = camera;
    return main;
}

Viewpoint Camera::CurrentView() const {
    const Vec2 size = target ? target->size : Screen::Size();
    const float widening = target ? 1 : size.y / Screen::ReferenceSize.y;
    return {
        Object().Position(), Object().Rotation(), size, std::tan(glm::radians(fieldOfView) / 2) * widening, near, far};
}

void Camera::HandleEnabled() {
    Runtime::Get<Renderer>()._cameras.push_back(this);
}

void Camera::HandleDisabled() {
    std::erase(Runtime::Get<Renderer>()._cameras, this);
}

Lighting Sun::CurrentLighting() const {
    Lighting current = lighting;
    // A local rotation left at its default keeps the direction set in `lighting`.
    if (Object().LocalRotation() != Quat())
        current.direction = Object().Forward();
    return current;
}

void Sun::HandleEnabled() {
    Runtime::Get<Renderer>()._suns.push_back(this);
}

void Sun::HandleDisabled() {
    std::erase(Runtime::Get<Renderer>()._suns, this);
}

REGISTER_OBJECT(Camera)
REGISTER_OBJECT(Sun)

} // namespace Velkor
