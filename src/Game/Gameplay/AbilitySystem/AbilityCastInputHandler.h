#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class Camera;

/// The finger on the field. It is deaf while the finger is over the interface.
class IAbilityInput {
public:
    /// Abilities are aimed and cast a little above the ground, clear of the kerbs.
    static constexpr float CastHeight = 0.264f;

    virtual ~IAbilityInput() = default;

    virtual bool IsClicking() const = 0;
    /// Where the finger last touched the field, whether it was aiming or not.
    virtual Vec3 CastPosition() const = 0;

    Event<> OnClickRelease;
};

class AbilityCastInputHandler final : public Service, public IAbilityInput {
public:
    bool IsClicking() const override { return _isClicking; }
    Vec3 CastPosition() const override { return _castPosition; }

private:
    void Tick() override;
    static bool IsPointerOverUI(Vec2 position);

    Ref<Camera> _camera = Inject();
    const LayerMask _abilityPlane = LayerMask::Of("AbilityPlane");
    bool _isClicking = false;
    Vec3 _castPosition{0};
};

} // namespace Velkor
