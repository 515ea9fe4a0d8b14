#include "Engine/Physics/RigidBody.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

namespace Velkor {

/// Spiked arms that turn about an upright axis, at the same angle as those before them.
class RotatingSpikeTrap : public TrapView {
public:
    struct Settings {
        Ref<RigidBody> rigidBody;
        /// 1 or -1.
        int direction = 1;
        /// Degrees a physics step at speed level 0.
        float baseRotationSpeed = 1.25f;
        FIELDS(rigidBody, direction, baseRotationSpeed)
    };

    Settings settings;
    FIELDS_WITH_BASE(TrapView, settings)

    void SetSpeed(int level) override {
        TrapView::SetSpeed(level);
        _rotationSpeed = settings.baseRotationSpeed + 0.35f * level;
    }

    void SyncWithPrevious(const TrapView& trap) override { _syncedYaw = trap.GetTransformValue(); }
    float GetTransformValue() const override { return settings.rigidBody->Object().LocalEulerAngles().y; }

private:
    void FixedTick() override {
        RigidBody& body = *settings.rigidBody;
        if (const std::optional<float> yaw = std::exchange(_syncedYaw, {}))
            body.Object().SetLocalEulerAngles({0, *yaw, 0});
        else
            body.MoveRotation(
                glm::normalize(body.Rotation() * AngleAxis(_rotationSpeed * settings.direction, Axis::Up)));
    }

    float _rotationSpeed = 0;
    /// Taken up at the next physics step.
    std::optional<float> _syncedYaw;
};

REGISTER_COMPONENT(RotatingSpikeTrap)

} // namespace Velkor
