#pragma once

// Private to the physics module.

#include "Engine/Physics/CapsuleMeshContacts.h"
#include "Engine/Physics/Solid.h"

namespace Velkor {

/// Pushes solids apart and moves them on. Gravity, forces and damping are in the velocities that they come with.
class SolidWorld {
public:
    struct Contact {
        ColliderId a, b;
        Vec3 point;
        /// From b towards a.
        Vec3 normal;

        auto Pair() const { return std::pair(a, b); }
    };

    SolidWorld();

    /// Adds the solid, or brings it up to date. Contacts are followed only where one side asks for them. Walkers,
    /// bodies that stand upright and slide on the ground, are kept apart from each other as discs, unless they hear
    /// contacts.
    void Put(Solid& solid, ColliderId id, Solid::Role role, LayerFilter layers, bool reportsContacts, bool isWalker);
    void Remove(Solid& solid);

    void Step(float seconds);
    void MeasureBullet(bool on) { _isMeasuring = on; }
    /// Processor time in Bullet while measured: its stepping, and adding and removing bodies.
    double BulletMilliseconds() const { return _bulletMilliseconds; }
    /// Those that began in the last step, ordered by id.
    std::span<const Contact> NewContacts() const { return _newContacts; }

private:
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    /// Nothing sleeps and a crowd is one heap anyway, so sorting bodies into islands would be time lost.
    struct World final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void calculateSimulationIslands() override {}
        void solveConstraints(btContactSolverInfo& settings) override;
        /// Bullet keeps the contacts of continuous detection until the next step, even when their body is gone.
        void ForgetSweeps() { releasePredictiveContacts(); }
    };

    template <class Work>
    void InBullet(Work&& work);
    void Prepare();
    /// Bullet would find, keep and solve a manifold for each touching pair of a crowd, which costs more than the rest
    /// of its step. Two walkers touch where their discs on the ground overlap and their heights meet.
    void SeparateCrowd();
    void KeepOutOfMeshes(Solid& solid);
    void FindNewContacts();

    PairFilter _filter;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    CapsuleMeshContacts _capsuleMeshContacts{_dispatcher};
    /// Sweep and prune beats Bullet's tree by a fifth for a crowd on a field. What lies beyond the bounds is put on
    /// them, which costs time but misses nothing. Rays and sweeps are cast by our own queries, so the tree that
    /// would speed Bullet's up is not kept.
    btAxisSweep3 _broadphase{btVector3(-100, -100, -100), btVector3(100, 100, 100), 32766, nullptr, true};
    btSequentialImpulseConstraintSolver _solver;
    World _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    std::vector<Solid*> _solids, _meshes, _crowd;
    struct Disc {
        Vec2 at, velocity;
        float radius, low, high;
        /// One over its mass: of a push between two, the lighter takes the greater part.
        float lightness;
        LayerFilter layers;
    };
    std::vector<Disc> _discs;
    std::vector<uint32_t> _sweepOrder;
    std::vector<std::pair<uint32_t, uint32_t>> _touching;
    /// The shapes of those whose size has changed since the last step: a crowd that flinches under fire reshapes half
    /// of itself at every step, and their pairs forget the contacts they remembered.
    std::vector<btCollisionShape*> _reshaped;
    bool _anyReports = false, _isMeasuring = false;
    double _bulletMilliseconds = 0;
    std::vector<Contact> _contacts, _earlierContacts, _newContacts;
};

} // namespace Velkor
