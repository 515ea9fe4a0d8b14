#pragma once

#include "Engine/Scene/References.h"

namespace Velkor {

class PathComponent;
class RigidBody;

/// Sweeps a body to and fro, along its right axis or along a path, with a smooth start and stop.
class MovingObject : public Component {
public:
    Ref<RigidBody> rb;
    /// Half the length of the straight sweep.
    float moveRange = 3;
    /// Seconds for one way.
    float moveTime = 3;
    /// Starts from the left, or from the path's start.
    bool startInvert = false;
    bool moveOnCurve = false;
    OptionalRef<PathComponent> pathSystem;
    FIELDS(rb, moveRange, moveTime, startInvert, moveOnCurve, pathSystem)

    /// Seconds into the present sweep.
    float CurrentTime() const { return _timer; }
    void SetCurrentTime(float seconds) { _timer = seconds; }
    bool MovingToEnd() const { return _movingToEnd; }
    void SetMovingToEnd(bool value) { _movingToEnd = value; }
    void SetMoveTime(float time) { moveTime = time; }

private:
    void HandleCreated() override;
    void FixedTick() override;
    Vec3 PointAt(float share) const;

    float _timer = 0;
    bool _movingToEnd = false;
    /// In the parent's space, so that the trap can be placed after it is made.
    Vec3 _leftPos, _rightPos;
};

} // namespace Velkor
