#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class RigidBody;

/// Falls from the sky until a trigger on its own object touches the ground.
class AbilityProjectile : public Component {
public:
    Ref<Collider> collider;
    Ref<RigidBody> rb;
    FIELDS(collider, rb)

    Callback<> OnHit;

private:
    virtual Task OnGroundHit(Vec3 position) = 0;

    void HandleStarted() override;
    void HandleTriggerEnter(Collider& other) override;

    Task _removal;
    bool _hasHitGround = false;
};

} // namespace Velkor
