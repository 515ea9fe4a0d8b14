#include "BenchGame.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Solid.h"
#include "Measures.h"
#include "Support/Crowd.h"

#include <BulletCollision/BroadphaseCollision/btAxisSweep3.h>
#include <BulletCollision/BroadphaseCollision/btSimpleBroadphase.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <ctime>
#include <deque>

namespace Velkor::Bench {
namespace {

constexpr int SettlingSteps = 100, TrialSteps = 100, TimedSteps = 400;

/// Bullet's ways of finding the pairs whose boxes overlap. The bare world is given the fastest of them.
enum class Broadphase { Tree, SweepAndPrune, WideSweepAndPrune, Simple };
constexpr std::array Broadphases{std::pair(Broadphase::Tree, "tree"), std::pair(Broadphase::SweepAndPrune, "sweep"),
                                 std::pair(Broadphase::WideSweepAndPrune, "32-bit sweep"),
                                 std::pair(Broadphase::Simple, "simple")};

std::unique_ptr<btBroadphaseInterface> MakeBroadphase(Broadphase kind) {
    // The field is about 7 x 12 around the origin; the sweeps need bounds, and the wider these the coarser they are.
    const btVector3 low(-50, -50, -50), high(50, 50, 50);
    // The sweeps would also keep a tree for casting rays, which a crowd that casts none only pays for.
    constexpr bool NoRayTree = true;
    switch (kind) {
    case Broadphase::Tree: return std::make_unique<btDbvtBroadphase>();
    case Broadphase::SweepAndPrune: return std::make_unique<btAxisSweep3>(low, high, 16384, nullptr, NoRayTree);
    case Broadphase::WideSweepAndPrune:
        return std::make_unique<bt32BitAxisSweep3>(low, high, 16384, nullptr, NoRayTree);
    case Broadphase::Simple: return std::make_unique<btSimpleBroadphase>(16384);
    }
    return nullptr;
}

/// Of this thread alone, so that neither the mixer nor other programs count.
double ProcessorMilliseconds(auto&& work) {
    timespec start, end;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

/// A level's enemies and walls in Bullet alone, with all switched off that a crowd can do without: islands, the floor,
/// friction, turning and continuous detection. It has no traps or triggers, and steers nobody.
class BareWorld {
public:
    BareWorld(SceneObject& field, Broadphase broadphase) : _broadphase(MakeBroadphase(broadphase)) {
        _world.setForceUpdateAllAabbs(false);
        _world.getSimulationIslandManager()->setSplitIslands(false);
        _world.getSolverInfo().m_numIterations = 3;
        _world.getDispatchInfo().m_useContinuous = false;
        _world.setGravity({0, 0, 0});
        for (const MeshCollider* wall : field.GetComponentsInChildren<MeshCollider>())
            AddWall(*wall);
    }

    /// Puts a body where each enemy is, as large as it is and about to walk as it does. Gives the time that Bullet
    /// took to add and remove bodies, as our world counts its own.
    double Mirror(std::span<EnemyView* const> enemies) {
        std::vector<const EnemyView*> gone;
        for (const auto& [enemy, walker] : _walkers)
            if (!enemy->IsRunning())
                gone.push_back(enemy);
        double bullet = gone.empty() ? 0 : ProcessorMilliseconds([&] {
            for (const EnemyView* enemy : gone)
                _walkers.erase(enemy);
        });
        for (EnemyView* enemy : enemies) {
            const Volume& volume = enemy->hitCollider->WorldVolume();
            const btTransform place(btQuaternion::getIdentity(), ToBullet(volume.center));
            auto found = _walkers.find(enemy);
            if (found == _walkers.end())
                bullet += ProcessorMilliseconds([&] { found = _walkers.try_emplace(enemy, _world, place).first; });
            Walker& walker = found->second;
            walker.shape = btCapsuleShape(std::max(volume.radius, 0.01f), volume.halfSize.y * 2);
            walker.body.setCenterOfMassTransform(place);
            walker.body.setLinearVelocity(ToBullet(enemy->Object().Forward() * enemy->enemyConfig->speed));
        }
        return bullet;
    }

    void Step() { _world.stepSimulation(Time::FixedStep, 0); }

private:
    struct Walker {
        Walker(btDynamicsWorld& world, const btTransform& place) : world(world) {
            body.setWorldTransform(place);
            body.setLinearFactor({1, 0, 1});
            body.setFriction(0);
            body.setFlags(0);
            body.setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(&body);
        }
        ~Walker() { world.removeRigidBody(&body); }

        btDynamicsWorld& world;
        btCapsuleShape shape{0.12f, 0.16f};
        btRigidBody body{1, nullptr, &shape};
    };

    void AddWall(const MeshCollider& wall) {
        const auto& [vertices, indices] = *wall.SharedMesh();
        const auto corner = [&](size_t i) {
            return ToBullet(wall.Object().WorldMatrix() * Vec4(vertices[indices[i]], 1));
        };
        btTriangleMesh& triangles = _triangles.emplace_back();
        for (size_t i = 0; i < indices.size(); i += 3)
            triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        _world.addRigidBody(&_walls.emplace_back(0, nullptr, &_wallShapes.emplace_back(&triangles, true)));
    }

    std::deque<btTriangleMesh> _triangles;
    std::deque<btBvhTriangleMeshShape> _wallShapes;
    std::deque<btRigidBody> _walls;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, _broadphase.get(), &_solver, &_configuration};
    std::map<const EnemyView*, Walker> _walkers;
};

void MeasureStepWith(size_t enemies) {
    BenchGame game(BenchGame::Drawing::None);
    game.Drive(Crowd::ScriptToEnter(SampleStage));
    Crowd crowd;
    crowd.SwitchOnAllTraps();
    std::vector<std::unique_ptr<BareWorld>> bare;
    for (const auto& [kind, name] : Broadphases)
        bare.push_back(std::make_unique<BareWorld>(crowd.Field().Object(), kind));

    // First every broadphase is tried on the same crowd; then ours is timed against the fastest alone, so that the
    // others' memory does not crowd ours out of the caches.
    std::vector<double> bareTimes(bare.size());
    for (int step = 0; step < SettlingSteps + TrialSteps; ++step) {
        if (step == SettlingSteps)
            std::ranges::fill(bareTimes, 0);
        crowd.KeepAt(enemies);
        for (size_t i = 0; i < bare.size(); ++i)
            bareTimes[i] +=
                (bare[i]->Mirror(crowd.Enemies()) + ProcessorMilliseconds([&] { bare[i]->Step(); })) / TrialSteps;
        Runtime::Current().Step(Time::FixedStep);
    }
    const size_t best = std::ranges::min_element(bareTimes) - bareTimes.begin();
    std::string others;
    for (size_t i = 0; i < bare.size(); ++i)
        if (i != best)
            others += fmt::format("{}{} {:.2f}", others.empty() ? "" : ", ", Broadphases[i].second, bareTimes[i]);
    for (size_t i = 0; i < bare.size(); ++i)
        if (i != best)
            bare[i].reset();

    double ourTime = 0, bareTime = 0;
    Physics::MeasureBullet(true);
    const double bulletStart = Physics::BulletMilliseconds();
    for (int step = 0; step < TimedSteps; ++step) {
        // The two take turns, so that whatever else the machine is doing weighs on both.
        ourTime += ProcessorMilliseconds([&] { crowd.KeepAt(enemies); });
        bareTime += bare[best]->Mirror(crowd.Enemies());
        bareTime += ProcessorMilliseconds([&] { bare[best]->Step(); });
        ourTime += ProcessorMilliseconds([] { Runtime::Current().Step(Time::FixedStep); });
    }
    const double outside = ourTime - (Physics::BulletMilliseconds() - bulletStart);
    // What we spend outside Bullet is what should grow no faster than the crowd.
    PrintRow(fmt::format("A level's whole step against bare Bullet, {} enemies", enemies),
             enemies == 250 || enemies == 1000 ? "1.3 x" : "",
             fmt::format(
                 "{:.2f} x ({:.2f} ms against {:.2f} ms with {}; {:.2f} ms ours outside Bullet; bare by the others {})",
                 ourTime / bareTime, ourTime / TimedSteps, bareTime / TimedSteps, Broadphases[best].second,
                 outside / TimedSteps, others),
             ourTime <= 1.3 * bareTime);
}

} // namespace

void MeasureStep(std::span<const size_t> crowds) {
    for (const size_t enemies : crowds)
        MeasureStepWith(enemies);
}

} // namespace Velkor::Bench
