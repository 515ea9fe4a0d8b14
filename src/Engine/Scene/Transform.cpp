#include "Engine/Scene/Transform.h"

#include "Engine/Scene/SceneObject.h"

namespace Velkor {

namespace {

/// Undoing a level that neither moves, turns nor stretches gives such a point to the bit; a turn by nothing may make a
/// negative zero positive, and gives NaN for a part that is not finite.
bool PassesPlainLevels(Vec3 point) {
    const auto passes = [](float part) { return std::isfinite(part) && (part != 0 || !std::signbit(part)); };
    return passes(point.x) && passes(point.y) && passes(point.z);
}

} // namespace

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

bool Transform::IsUnderPlainWorld() const {
    return !_parent || (!_parent->_isStale && _parent->_isPlainWorld);
}

Quat Transform::Rotation() const {
    return IsUnderPlainWorld() ? _rotation : World().rotation;
}

Vec3 Transform::WorldScale() const {
    return IsUnderPlainWorld() ? _scale : World().scale;
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetForward(Vec3 direction) {
    if (HasDirection(direction))
        SetRotation(LookRotation(direction));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Most bodies stand under a few plain groups, and land every step.
    if (!_isStale && _isPlainWorld && PassesPlainLevels(world))
        return world;
    Vec3 local =
        glm::conjugate(_rotation) * ((_parent ? _parent->InverseTransformPoint(world) : world) - LocalPosition());
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = std::abs(_scale[axis]) > 1e-8f ? local[axis] / _scale[axis] : 0;
    return local;
}

Mat4 Transform::RenderMatrix() const {
    Mat4 matrix = WorldMatrix();
    for (const Transform* at = this; at; at = at->_parent)
        matrix[3] += Vec4(at->_renderOffset, 0);
    return matrix;
}

void Transform::Invalidate() {
    // Whatever is below a stale transform is stale already, and so are the children of one that none of them has read
    // since it last changed. Most objects that move every step have children that nobody reads between the moves.
    if (!std::exchange(_isStale, true) && std::exchange(_hasFreshChild, false))
        for (Transform* child : _children)
            child->Invalidate();
}

Vec3 Transform::StalePosition() const {
    const Vec3 local = LocalPosition();
    if (!_parent)
        return local;
    const Mat4& outer = _parent->World().matrix;
    // As `Recompute` has it, so that it is the same float: there under a plain world, and otherwise the last column
    // of the product, term by term in the same order.
    if (_parent->_isPlainWorld)
        return local;
    return outer[0] * local.x + outer[1] * local.y + outer[2] * local.z + outer[3] * 1.0f;
}

void Transform::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                     Vec4(LocalPosition(), 1));
    const uint32_t version = _world.version + 1;
    if (const Transform* parent = _parent) {
        const WorldState& outer = parent->World();
        // Under a plain world, as pooled objects are, the products would give the same numbers.
        if (parent->_isPlainWorld)
            _world = {local, _rotation, _scale, version};
        else
            _world = {outer.matrix * local, outer.rotation * _rotation, outer.scale * _scale, version};
        parent->_hasFreshChild = true;
    } else {
        _world = {local, _rotation, _scale, version};
    }
    _isPlainWorld =
        (!_parent || _parent->_isPlainWorld) && LocalPosition() == Vec3() && _rotation == Quat() && _scale == Vec3(1);
    _isStale = false;
}

} // namespace Velkor
