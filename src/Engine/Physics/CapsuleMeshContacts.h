#pragma once

// Private to the physics module.

#include <btBulletCollisionCommon.h>

namespace Velkor {

/// Finds where capsules touch meshes. Bullet's own way, made for any convex shape, takes a quarter of the step when a
/// crowd leans on the walls of its lane.
class CapsuleMeshContacts final : btCollisionAlgorithmCreateFunc {
public:
    /// Takes over those pairs from the dispatcher.
    explicit CapsuleMeshContacts(btCollisionDispatcher& dispatcher);

private:
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* first,
                                                   const btCollisionObjectWrapper* second) override;
};

} // namespace Velkor
