#pragma once

#include "Engine/Scene/References.h"

namespace Velkor {

/// Keeps its object at an offset from another.
class FollowObject : public Component {
public:
    OptionalRef<SceneObject> target;
    Vec3 offset;
    FIELDS(target, offset)

private:
    void Tick() override;
};

} // namespace Velkor
