/*
 * Draws a sorted list of batches into a framebuffer. Draw gathers all instances into one buffer,
 * renders the shadow map, uploads the frame's uniforms, and then draws the solid batches, the
 * background and the blended batches in that order. Each batch picks its shader variant and sets
 * the state it depends on, so nothing carries over from the batch before. The mesh cache is shared
 * with the shadow map.
 */
#include "Engine/Render/Gl/WorldPainter.h"

namespace Velkor::Gl {

namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

/// Where the ray through a pixel meets the backdrop, as a homogeneous point of its texture.
Mat4 PixelToBackdrop(const Mat4& worldToClip, const Mat4& worldToLocal, Vec2 pixels) {
    const Mat4 localToClip = worldToClip * glm::inverse(worldToLocal);
    // The backdrop lies in the plane z = 0 of its local space, and the depth on the screen does
    // not matter here, so both z's drop out and a 3 by 3 matrix is left that can be inverted.
    const auto xyw = [](Vec4 v) { return Vec3(v.x, v.y, v.w); };
    // Texture point (0, 0) is the local corner (-0.5, 0.5), and v runs down while y runs up, hence
    // the negated column.
    const glm::mat3 uvToClip(xyw(localToClip[0]), -xyw(localToClip[1]), xyw(localToClip * Vec4(-0.5f, 0.5f, 0, 1)));
    // On a target 800 wide, x = 400 becomes 0 and x = 800 becomes 1. The shader divides the final
    // result by its third component.
    const glm::mat3 pixelToClip(Vec3(2 / pixels.x, 0, 0), Vec3(0, 2 / pixels.y, 0), Vec3(-1, -1, 1));
    return glm::inverse(uvToClip) * pixelToClip;
}

} // namespace

WorldShaders::Frame WorldPainter::FrameFor(const Viewpoint& view, const Shot& shot, glm::ivec2 pixels) const {
    const Lighting& light = shot.lighting;
    // Flipping y also reverses the winding of every triangle, which DrawBatch makes up for with
    // glFrontFace.
    const Mat4 worldToClip = glm::scale(Mat4(1), {1, shot.flipped ? -1 : 1, 1}) * view.WorldToClip();
    const Vec3 toSun = -Normalized(light.direction), toEye = -view.Forward();
    return {.worldToClip = worldToClip,
            .pixelToBackdrop = PixelToBackdrop(worldToClip, shot.fog.worldToLocal, pixels),
            .toSun = {toSun, 0},
            .toEye = {toEye, 0},
            .halfway = {Normalized(toSun + toEye), 0},
            .sun = light.color.ToLinear() * light.intensity,
            .sky = light.sky.ToLinear(),
            .ground = light.ground.ToLinear(),
            .rim = light.rim.ToLinear(),
            // The fog is mixed after lighting, in the space of the backdrop's own pixels.
            .fogColor = {glm::pow(glm::max(Vec3(shot.fog.color), 0.0f), Vec3(1 / 2.2f)), shot.fog.color.a},
            .fogParams = {Vec3(shot.fog.params), shot.fog.texture ? 1 : 0}};
}

void WorldPainter::Draw(DrawList& list, const Shot& shot, const Framebuffer& target) {
    const std::span batches = list.Sorted();
    Bounds receivers;
    _instances.clear();
    for (const DrawList::Batch* batch : batches) {
        // One upload serves all batches; each later finds its own by the index of its first
        // instance.
        _instances.insert(_instances.end(), batch->instances.begin(), batch->instances.end());
        if (batch->key.pass.lit && batch->key.pass.receiveShadows)
            receivers.Include(batch->bounds);
    }

    // Clearing obeys the scissor test and the depth mask, so whatever was drawn before must not
    // leave them in the way.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // The shadow fields are filled in by ShadowMap::Draw, so the upload has to wait for it. When
    // it returns false, no batch uses a variant that reads the map.
    WorldShaders::Frame frame = FrameFor(list.CurrentView(), shot, target.Size());
    const bool shadows =
        shot.lighting.shadows && _shadowMap.Draw(list, receivers, shot.lighting, _meshes, _shaders, frame, _stats);
    _frameBuffer.Upload(std::span(&frame, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frameBuffer.Id());
    _instanceBuffer.Upload(_instances);
    if (shot.fog.texture)
        _textures(*shot.fog.texture).Bind(WorldShaders::BackdropMap);

    // Comes after the shadow map, which binds a framebuffer and viewport of its own.
    target.Bind();
    const Vec4 clear = shot.bottomAndTop ? shot.bottomAndTop->first.Premultiplied() : Vec4();
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_DEPTH_BUFFER_BIT | (shot.bottomAndTop ? GL_COLOR_BUFFER_BIT : 0));

    // Advances in drawing order, while the buffer was filled in list order. The two agree only as
    // long as Sorted puts all solid batches before the blended ones.
    size_t firstInstance = 0;
    const auto drawAll = [&](bool blending) {
        for (const DrawList::Batch* batch : batches)
            if (batch->Blends() == blending)
                DrawBatch(*batch, std::exchange(firstInstance, firstInstance + batch->instances.size()), shot, shadows);
    };
    drawAll(false);
    // Drawn after the solid batches and at the far plane, the gradient fills only the pixels they
    // left open. A single colour needs no gradient, as the clear has already laid it down.
    if (shot.bottomAndTop && shot.bottomAndTop->first != shot.bottomAndTop->second) {
        const auto [bottom, top] = *shot.bottomAndTop;
        // The last batch may have turned the test off.
        glEnable(GL_DEPTH_TEST);
        // The gradient is made directly in clip space, where the flip in worldToClip does not
        // reach it.
        DrawGradient(shot.flipped ? top : bottom, shot.flipped ? bottom : top);
    }
    glEnable(GL_BLEND);
    // Colours are premultiplied. An additive surface comes with alpha 0, so 0.2 over 0.3 gives
    // 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawAll(true);

    // Leaves the mask open, or a later depth clear would do nothing. Unbinding the array keeps
    // later index uploads from changing it.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

const MeshBuffers& WorldPainter::BuffersOf(const DrawList::Batch& batch) {
    if (batch.key.mesh)
        return _meshes.Buffers(*batch.key.mesh, batch.zoom, batch.key.inflated);
    _quadIndices.clear();
    for (uint32_t i = 0; i < batch.quads.size(); i += 4)
        _quadIndices.insert(_quadIndices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    // All batches of quads share these buffers, so the result holds only until the next one;
    // DrawBatch draws it at once.
    _quads.Upload(batch.quads, _quadIndices, GL_STREAM_DRAW);
    return _quads;
}

void WorldPainter::DrawBatch(const DrawList::Batch& batch, size_t firstInstance, const Shot& shot, bool shadows) {
    const DrawList::Key& key = batch.key;
    const DrawPass& pass = key.pass;
    if (pass.texture)
        _textures(*pass.texture).Bind(WorldShaders::BaseMap);
    const bool shadowed = shadows && pass.lit && pass.receiveShadows;
    // The edge of a shadow on one of a crowd is too short for its softness to be seen.
    const bool tiny = key.mesh && glm::length(key.mesh->LocalBounds().Size()) * batch.zoom < 1.2f;
    const bool soft = shadowed && !tiny && shot.lighting.softness > 0;
    // Surface also puts the program in use, which the calls to Set below need.
    const Program& program = _shaders.Surface({.lit = pass.lit,
                                               .shadowed = shadowed,
                                               .soft = soft,
                                               .textured = pass.texture != nullptr,
                                               .fogged = pass.fog && shot.fog.Reaches(batch.bounds.min.y),
                                               .inflated = key.inflated});
    // Uniforms stay with a program between batches, so both are set every time.
    program.Set("covering", pass.blend == Blend::Additive ? 0.0f : 1.0f);
    program.Set("cutting", batch.Blends() ? 1.0f : 0.0f);
    // Inflation and the sweep both measure the mesh by its bounds.
    if (key.mesh) {
        program.Set("meshCenter", key.mesh->LocalBounds().Center());
        // A flat mesh has no size along one axis, and the shader divides by this.
        program.Set("meshHalfSize", glm::max(key.mesh->LocalBounds().Size() * 0.5f, 1e-4f));
    }
    Switch(GL_DEPTH_TEST, pass.depthTest);
    // Quads are seen from both sides.
    Switch(GL_CULL_FACE, key.mesh && !pass.doubleSided);
    // Clockwise is the front by default. A mirrored batch or a flipped shot reverses that, and
    // both together cancel out.
    glFrontFace(key.mirrored == shot.flipped ? GL_CW : GL_CCW);
    // A blended surface that wrote its depth would hide what is drawn behind it later.
    glDepthMask(pass.blend == Blend::Opaque);

    const MeshBuffers& buffers = BuffersOf(batch);
    constexpr size_t Slot = sizeof(Vec4);
    static_assert(sizeof(DrawList::Instance) == 8 * Slot);
    // GL ES 3.0 cannot start a draw at a given instance, so the attributes are pointed at the
    // batch's first one instead: with 128 bytes each, instance 10 starts at byte 1280. Locations 5
    // to 12 must match SurfaceVertex.
    buffers.Array().Attach(_instanceBuffer, sizeof(DrawList::Instance),
                           {{5, 4, 0},
                            {6, 4, Slot},
                            {7, 4, 2 * Slot},
                            {8, 4, 3 * Slot},
                            {9, 4, 4 * Slot},
                            {10, 4, 5 * Slot},
                            {11, 4, 6 * Slot},
                            {12, 4, 7 * Slot}},
                           VertexArray::Rate::PerInstance, firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, buffers.IndexCount(), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
    _stats.Count(batch.instances.size() * buffers.IndexCount() / 3);
}

void WorldPainter::DrawGradient(Color bottom, Color top) {
    const Program& program = _shaders.Gradient();
    program.Set("bottom", bottom.Premultiplied());
    program.Set("top", top.Premultiplied());
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The vertex shader makes the triangle from gl_VertexID alone.
    _noAttributes.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    _stats.Count(1);
}

} // namespace Velkor::Gl
