#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Owner.h"
#include "Engine/Core/Prefetch.h"

namespace Velkor {

class SceneObject;

/// The spatial half of a `SceneObject`. Names without "Local" mean world space; for UI that is the screen.
class Transform : public Owner {
public:
    SceneObject* Parent() const { return _parent; }
    std::span<SceneObject* const> Children() const { return _children; }

    Vec3 LocalPosition() const { return _origin + _offset; }
    void SetLocalPosition(Vec3 position) { SetPlacement(_offset, position - _origin); }
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation) { SetPlacement(_rotation, rotation); }
    Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale) { SetPlacement(_scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    /// The local position measured from the origin, which UI anchors move. It is what templates call `position`.
    Vec2 AnchoredPosition() const { return _offset; }
    void SetAnchoredPosition(Vec2 position) { SetPlacement(_offset, Vec3(position, _offset.z)); }
    Vec2 Origin() const { return _origin; }
    void SetOrigin(Vec2 origin) { SetPlacement(_origin, Vec3(origin, 0)); }

    Vec3 Position() const { return _isStale ? StalePosition() : Vec3(_world.matrix[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// Exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const;

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    /// Turns to face that way, upright. The zero vector changes nothing.
    void SetForward(Vec3 direction);
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_rotation * Euler(degrees))); }

    const Mat4& WorldMatrix() const { return World().matrix; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from the last reading when it or a parent has moved since.
    uint32_t TransformVersion() const { return World().version; }
    /// Asks ahead for what finding or changing its world placement reads.
    void PrefetchPlacement() const { PrefetchWhole(*this); }

    /// Shifts where it and its children are drawn, which is how bodies move smoothly between physics steps.
    void SetRenderOffset(Vec3 offset) { _renderOffset = offset; }
    Mat4 RenderMatrix() const;

private:
    friend SceneObject;

    struct WorldState {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        uint32_t version = 0;
    };

    void SetPlacement(auto& member, const auto& value) {
        if (member != value) {
            member = value;
            Invalidate();
        }
    }

    /// At the top, or under a parent that stands plain in the world as it is now: its own turn and size are the
    /// world's, as `Recompute` would give them, without working out the rest.
    bool IsUnderPlainWorld() const;

    const WorldState& World() const {
        if (_isStale)
            Recompute();
        return _world;
    }

    void Invalidate();
    void Recompute() const;
    /// What `Recompute` would give as its place, without keeping it or the rest: an object that only asks where it is
    /// stays stale, so that its parent's next move need not go down to it.
    Vec3 StalePosition() const;

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    Vec3 _origin;
    Vec3 _offset;
    Quat _rotation;
    Vec3 _scale{1};
    Vec3 _renderOffset;
    mutable WorldState _world;
    mutable bool _isStale = true;
    /// Whether a child may have been recomputed since this last changed.
    mutable bool _hasFreshChild = false;
    /// Whether it and all above it stood at the origin, unturned and unstretched, when it was last recomputed.
    mutable bool _isPlainWorld = false;
};

} // namespace Velkor
