/*
 * Enters enabled canvases in the list that Canvases walks, and edits the state that the walk hands
 * down. Groups multiply or narrow what they inherit, while a canvas that overrides the sorting, or
 * stands in the world, replaces part of it. A world canvas also supplies the transform that its
 * walk starts from.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvases.h"
#include "Engine/UI/Graphic.h"

namespace Velkor {

REGISTER_OBJECT(Canvas)
REGISTER_OBJECT(WorldCanvas)
REGISTER_COMPONENT(CanvasGroup)
REGISTER_COMPONENT(Mask)

constexpr int WorldOrder = -1'000'000;

void Canvas::HandleEnabled() {
    Canvases::Current()._canvases.push_back(Ref<Canvas>::Lasting(*this));
    Rectangle().Refresh();
}

void Canvas::HandleDisabled() {
    std::erase_if(Canvases::Current()._canvases, [this](const Ref<Canvas>& other) { return !other || other == this; });
}

SceneObject* Canvas::HitTest(Vec2 point) const {
    const auto hit = Canvases::Current().HitTest(point, &Object());
    return hit ? &hit->graphic->Object() : nullptr;
}

void Canvas::Affect(Inherited& state) const {
    // The tint, interactable and blocksRaycasts of outer groups still apply.
    if (OverridesSorting()) {
        state.order = Order();
        state.clip = {{}, Screen::Size()};
        state.clipRadius = 0;
        state.takesInput = true;
    }
    state.takesInput &= takesInput;
}

Affine WorldCanvas::Projection() const {
    const Camera* camera = Camera::Main();
    if (!camera)
        return {{}, {}};
    const Viewpoint view = camera->CurrentView();
    const Vec3 position = Object().RenderMatrix()[3], point = view.Project(position);
    // Zero scale behind the near plane makes the transform flat, and Canvases::Visit then skips
    // the whole canvas.
    const Vec2 scale = Vec2(Object().WorldScale()) * (point.z > view.near ? unit * view.ScaleAt(position) : 0);
    return {{scale.x, 0}, {0, scale.y}, point};
}

void WorldCanvas::Affect(Inherited& state) const {
    state.order = WorldOrder + Order();
    state.takesInput = touchable && TakesInput();
}

void CanvasGroup::Affect(Inherited& state) const {
    // A group at 0.5 inside another at 0.5 gives 0.25.
    state.tint.a *= alpha;
    state.interactable &= interactable;
    state.blocksRaycasts &= blocksRaycasts;
}

} // namespace Velkor
