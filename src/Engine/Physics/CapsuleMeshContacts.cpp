/*
 * Supplies Bullet with the contacts of a capsule against a triangle mesh, at most one new one per
 * step. The dispatcher asks the factory for an algorithm, which holds the pair's manifold until it
 * is destroyed, with the capsule as body 0 and the mesh as body 1. Each step searches the
 * triangles around the capsule for the one closest to its core, the segment from `low` to `high`.
 */
#include "Engine/Physics/CapsuleMeshContacts.h"

#include "Engine/Physics/Solid.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace Velkor {

namespace {

class Algorithm final : public btCollisionAlgorithm {
public:
    Algorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObject* capsule,
              const btCollisionObject* mesh)
        : btCollisionAlgorithm(info), _manifold(*m_dispatcher->getNewManifold(capsule, mesh)) {}
    ~Algorithm() override { m_dispatcher->releaseManifold(&_manifold); }

    /// Adds the deepest contact alone; the manifold remembers those of earlier steps for as long as they hold.
    void processCollision(const btCollisionObjectWrapper*, const btCollisionObjectWrapper*, const btDispatcherInfo&,
                          btManifoldResult* result) override {
        // Taken from the manifold, whose order is fixed, as the wrappers may come in either order.
        const Volume& capsule = Solid::Of(_manifold.getBody0()).FittedVolume();
        const float radius = static_cast<const btCapsuleShape*>(_manifold.getBody0()->getCollisionShape())->getRadius();
        const Vec3 half = capsule.rotation * capsule.halfSize;
        const Vec3 low = capsule.center - half, high = capsule.center + half;

        // Starts at the farthest distance that still counts and shrinks with each closer triangle.
        // With a radius of 0.5, a triangle 0.3 from the core gives a depth of 0.3 - 0.5 = -0.2,
        // and one at 0.4 is then passed over.
        float nearest = radius + _manifold.getContactBreakingThreshold();
        Vec3 point, normal;
        const Bounds around = Bounds{glm::min(low, high), glm::max(low, high)}.Grown(nearest);
        // Most of a crowd walks well clear of its lane's walls, whose boxes take in the whole field.
        const Solid& mesh = Solid::Of(_manifold.getBody1());
        if (mesh.MayReach(around))
            mesh.ForTriangles(around, [&](Vec3 a, Vec3 b, Vec3 c) {
                const Vec3 face = Normalized(glm::cross(b - a, c - a));
                const float height = glm::dot(capsule.center - a, face), lean = glm::dot(half, face);
                // The triangle is at least as far away as its plane is from the core's nearer end:
                // 0.7 for a height of 1.2 and a lean of 0.5.
                if (std::abs(height) - std::abs(lean) >= nearest)
                    return;
                // From the end that leans towards the face, there and back again: exact on a face, close at an edge.
                const Vec3 tip = std::abs(lean) < 1e-4f ? capsule.center : height * lean > 0 ? low : high;
                const Vec3 onCore = NearestOnSegment(NearestOnTriangle(tip, a, b, c), low, high);
                const Vec3 onTriangle = NearestOnTriangle(onCore, a, b, c);
                if (const float distance = glm::distance(onCore, onTriangle); distance < nearest) {
                    nearest = distance;
                    point = onTriangle;
                    // Runs from the mesh to the capsule. Where the core touches the triangle there
                    // is no gap to take it from, and the side that the centre is on decides.
                    normal = distance > 1e-5f ? (onCore - onTriangle) / distance : height < 0 ? -face : face;
                }
            });

        // Adding and refreshing both work on this manifold, so it is set first.
        result->setPersistentManifold(&_manifold);
        if (normal != Vec3())
            result->addContactPoint(ToBullet(normal), ToBullet(point), nearest - radius);
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(&_manifold); }

private:
    btPersistentManifold& _manifold;
};

} // namespace

CapsuleMeshContacts::CapsuleMeshContacts(btCollisionDispatcher& dispatcher) {
    // Bullet looks up a pair by its two types in order. It keeps a bare pointer to this object,
    // which must outlive its use there.
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE, this);
    dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, this);
}

btCollisionAlgorithm* CapsuleMeshContacts::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                    const btCollisionObjectWrapper* first,
                                                                    const btCollisionObjectWrapper* second) {
    // The mesh is the concave one. The capsule has to come first, as processCollision casts the
    // shape of body 0 to a capsule.
    if (first->getCollisionShape()->isConcave())
        std::swap(first, second);
    return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm)))
        Algorithm(info, first->getCollisionObject(), second->getCollisionObject());
}

} // namespace Velkor
