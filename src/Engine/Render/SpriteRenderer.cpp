/*
 * Submits a sprite to the draw list as one quad, either in its object's plane or turned to the
 * view.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/DrawList.h"

namespace Velkor {

void SpriteRenderer::Submit(DrawList& list) const {
    if (!sprite)
        return;
    DrawPass pass = material ? material->Pass() : DrawPass{.blend = Blend::Transparent, .lit = false};
    pass.texture = &*sprite;
    // Added to the pass's own order; `pass` is a copy, so the material keeps its value.
    pass.order += order;

    const Mat4 matrix = Object().RenderMatrix();
    const Viewpoint& view = list.CurrentView();
    const Vec3 center = matrix[3];
    // A billboard takes its direction from the view but its scale from the length of the matrix
    // column.
    const Vec3 right = (billboard ? view.Right() * glm::length(matrix[0]) : Vec3(matrix[0])) * (size.x / 2);
    const Vec3 up = (billboard ? view.Up() * glm::length(matrix[1]) : Vec3(matrix[1])) * (size.y / 2);
    // Flipped against the view direction, so that either side is lit as a front.
    const Vec3 normal = glm::faceforward(Normalized(glm::cross(up, right)), view.Forward(), glm::cross(up, right));
    list.AddQuad(
        pass, {Vertex{center - right + up, normal, {0, 0}, color}, Vertex{center + right + up, normal, {1, 0}, color},
               Vertex{center + right - up, normal, {1, 1}, color}, Vertex{center - right - up, normal, {0, 1}, color}});
}

REGISTER_OBJECT(SpriteRenderer)

} // namespace Velkor
