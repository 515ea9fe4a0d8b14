/*
 * Each tick puts the object at its target's position plus the offset; without a target it stays
 * where it is.
 */
#include "Game/Gameplay/FollowObject.h"

namespace Velkor {

void FollowObject::Tick() {
    if (target)
        Object().SetPosition(target->Position() + offset);
}

REGISTER_COMPONENT(FollowObject)

} // namespace Velkor
