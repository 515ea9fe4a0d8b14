#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

class Camera;

class IClickSpeedInputHandler {
public:
    virtual ~IClickSpeedInputHandler() = default;

    /// True for the one frame in which a finger comes down on the field.
    virtual bool IsClickingForSpeedBonus() const = 0;
};

class InputManager final : public Service, public IClickSpeedInputHandler {
public:
    bool IsClickingForSpeedBonus() const override { return _isClickingForSpeedBonus; }

private:
    void Tick() override;
    bool IsOverMysteryBox(Vec2 point) const;

    Ref<Camera> _camera = Inject();
    bool _isClickingForSpeedBonus = false;
};

} // namespace Velkor
