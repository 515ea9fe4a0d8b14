#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

namespace Velkor {

/// A pendulum that swings about the z axis.
class SwingingLogTrap : public TrapView {
public:
    /// What swings; without one, the whole trap does.
    OptionalRef<SceneObject> pivot;
    /// Degrees to each side, and radians of phase a second. The speed level replaces both.
    float angle = 90, speed = 1;
    FIELDS_WITH_BASE(TrapView, pivot, angle, speed)

    void SetSpeed(int level) override {
        TrapView::SetSpeed(level);
        angle = level + 25.0f;
        speed = 1 + 0.25f * level;
        FindExtremes();
    }

    void SyncWithPrevious(const TrapView& trap) override { _startTime = trap.GetTransformValue() + 0.25f; }
    float GetTransformValue() const override { return _startTime; }
    void ResetTimer() { _startTime = 0; }

private:
    void HandleStarted() override { FindExtremes(); }

    void Tick() override {
        _startTime += Time::Delta();
        const float weight = (std::cos(_startTime * speed) + 1) / 2;
        Pendulum().SetLocalRotation(glm::normalize(_start * (1 - weight) + _end * weight));
    }

    void FindExtremes() {
        const Vec3 rest = Pendulum().LocalEulerAngles();
        _start = Euler({rest.x, rest.y, angle});
        _end = Euler({rest.x, rest.y, -angle});
    }

    SceneObject& Pendulum() const { return pivot ? *pivot : Object(); }

    Quat _start, _end;
    float _startTime = 0;
};

REGISTER_COMPONENT(SwingingLogTrap)

} // namespace Velkor
