/*
 * Each physics step turns elapsed time into an eased share of the sweep, and that share into the
 * point the body is moved to.
 */
#include "Game/Gameplay/LevelSystem/Traps/MovingObject.h"

#include "Engine/Path/PathComponent.h"
#include "Engine/Physics/RigidBody.h"

namespace Velkor {

REGISTER_COMPONENT(MovingObject)

void MovingObject::HandleCreated() {
    const Vec3 centerPos = Object().LocalPosition();
    const Vec3 reach = Object().LocalRotation() * Axis::Right * moveRange;
    _leftPos = centerPos - reach;
    _rightPos = centerPos + reach;
    // With a full timer the first step eases to 1, so the share is 1 - 1 = 0, the left end, and
    // the direction flips there.
    _timer = startInvert ? moveTime : 0;
    // The path must not ride along with the body.
    if (pathSystem && pathSystem->Object().IsWithin(Object()))
        pathSystem->Object().SetParent(Object().Parent());
}

void MovingObject::FixedTick() {
    _timer += Time::Delta();
    const float t = Clamp01(_timer / moveTime);
    const float eased = t * t * (3 - 2 * t);
    rb->MovePosition(PointAt(_movingToEnd ? eased : 1 - eased));
    if (_timer >= moveTime) {
        _timer = 0;
        _movingToEnd = !_movingToEnd;
    }
}

Vec3 MovingObject::PointAt(float share) const {
    if (moveOnCurve)
        return pathSystem->Path().PointAtTime(share, EndOfPath::Reverse);
    // The ends are kept in the parent's space, but the body is moved in world space.
    return Object().Parent()->TransformPoint(Lerp(_leftPos, _rightPos, share));
}

} // namespace Velkor
