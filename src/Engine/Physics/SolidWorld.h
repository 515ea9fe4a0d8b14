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
        /// Without continuous detection, Bullet would still work out where each body goes, only to throw it away.
        void createPredictiveContacts(btScalar seconds) override;
        /// The same, before the solver: only continuous detection reads where a body would go unhindered.
        void predictUnconstraintMotion(btScalar seconds) override;
        /// Bullet keeps the contacts of continuous detection until the next step, even when their body is gone.
        void ForgetSweeps() { releasePredictiveContacts(); }
    };

    /// A walker as the crowd's pass sees it.
    struct Disc {
        Vec2 at, velocity;
        /// Its core's middle and half its length, upright, and how far its surface stands off the core.
        float height, half, radius, low, high;
        /// One over its mass: of a push between two, the lighter takes the greater part.
        float lightness;
        LayerFilter layers;
        bool isPushed;
    };

    template <class Work>
    void InBullet(Work&& work);
    void Prepare();
    /// Bullet would find, keep and solve a manifold for each touching pair of a crowd, and for each walker along a
    /// wall, which costs more than the rest of its step. Two walkers touch where their discs on the ground overlap and
    /// their heights meet; a walker is pushed out of the still meshes across the ground alone, as it moves no other
    /// way.
    void SeparateCrowd();
    void LayDiscs();
    /// The pairs of walkers that may touch, each once.
    void FindTouching();
    void PushApart();
    void PushOutOfMeshes(Disc& disc, Solid& walker);
    /// Hands Bullet the places and speeds of those that were pushed.
    void GiveBack();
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
    /// Those of `_meshes` that stand still and hear nothing: walkers leave them to the crowd's pass.
    std::vector<const Solid*> _crowdWalls;
    std::vector<Disc> _discs;
    /// The discs by cell of a grid on the ground: those of cell `i` are `_inCells[_cellStarts[i]]` up to
    /// `_inCells[_cellStarts[i + 1]]`.
    std::vector<uint32_t> _cellStarts, _cellFill, _inCells;
    /// Each disc's cell, by its place in `_discs`.
    std::vector<size_t> _discCells;
    /// Its first `_touchingCount` are the pairs of this step; the rest is room.
    std::vector<std::pair<uint32_t, uint32_t>> _touching;
    size_t _touchingCount = 0;
    /// The shapes of those whose size has changed since the last step: a crowd that flinches under fire reshapes half
    /// of itself at every step, and their pairs forget the contacts they remembered.
    std::vector<btCollisionShape*> _reshaped;
    bool _anyReports = false, _isMeasuring = false;
    double _bulletMilliseconds = 0;
    std::vector<Contact> _contacts, _earlierContacts, _newContacts;
};

} // namespace Velkor
