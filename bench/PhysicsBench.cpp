/*
 * Weighs the engine's physics step against the same crowd in bare Bullet. `CrowdStep` builds a
 * circuit, copies its walls and markers into a `BareCrowd`, puts each walker at the same place in
 * both, lets them settle, and then times the two by turns; the ratio of their processor times is
 * the main result. `BuildLane` times making and destroying the circuit itself.
 */
#include "Allocations.h"
#include "Engine/Path/PathComponent.h"
#include "Engine/Physics/Solid.h"
#include "Support/LaneWalker.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <deque>

namespace Velkor {
namespace {

/// A circuit with about a hundred markers, so that the crowd stays as large as it began.
Template Circuit() {
    // Needs a `Runtime`, which both benchmarks make first. The template is then found by the path
    // under which its text is added here.
    Runtime::Get<Resources>().AddFile("Bench/Circuit.xml", R"(<Object><PlaneCollider/>
        <Object template="Paths/Lane" isClosed="true"
                points="-5.4 0 6, 3 0 6, 3 0 3.6, -3 0 3.6, -3 0 1.2, 3 0 1.2, 3 0 -1.2, -3 0 -1.2, -3 0 -3.6, 3 0 -3.6,
                        3 0 -6, -5.4 0 -6"/></Object>)");
    return Template("Bench/Circuit");
}

/// The same bodies and walls in Bullet alone: no objects, no triggers, no changes of size.
class BareCrowd {
public:
    BareCrowd(SceneObject& circuit, float speed) : _speed(speed) {
        _world.setForceUpdateAllAabbs(false);
        _world.getSimulationIslandManager()->setSplitIslands(false);
        _world.getSolverInfo().m_numIterations = 3;
        _world.getDispatchInfo().m_useContinuous = false;
        _world.setGravity(ToBullet(Physics::Gravity()));

        AddBody(0, _floor, {});
        for (const MeshCollider* wall : circuit.GetComponentsInChildren<MeshCollider>()) {
            const auto& [vertices, indices] = *wall->SharedMesh();
            btTriangleMesh& triangles = _triangles.emplace_back();
            // Every three indices are a triangle. The wall's own transform is not applied: its
            // body stands at the origin, so the vertices serve as world positions.
            for (size_t i = 0; i < indices.size(); i += 3)
                triangles.addTriangle(ToBullet(vertices[indices[i]]), ToBullet(vertices[indices[i + 1]]),
                                      ToBullet(vertices[indices[i + 2]]));
            AddBody(0, _walls.emplace_back(&triangles, true), {});
        }
        // `Step` goes from each marker to the next index, so the children's order has to be the
        // order of the walk.
        for (const SceneObject* marker : circuit.Find("Directions")->Children())
            _markers.push_back({marker->Position(), marker->Forward()});
    }

    void Spawn(Vec3 position, Vec3 heading) {
        const auto nearest = std::ranges::min_element(
            _markers, {}, [&](const Ray& marker) { return glm::distance(marker.origin, position); });
        // The capsule reaches 0.16 / 2 + 0.12 = 0.2 from its centre to its lower end, so raised by
        // that much it just touches the floor. There must be at least one marker, as `Step`
        // divides by their number.
        _walkers.push_back({AddBody(1, _capsule, position + Vec3(0, 0.2f, 0)), heading,
                            static_cast<size_t>(nearest - _markers.begin())});
    }

    void Step() {
        for (auto& [body, forward, marker] : _walkers) {
            const size_t next = (marker + 1) % _markers.size();
            // Measured along the next marker's direction: a walker 0.2 short of it (-0.2) keeps
            // its marker, one 0.1 short (-0.1) moves on. The remainder above leads from the last
            // marker back to the first.
            if (glm::dot(FromBullet(body.getCenterOfMassPosition()) - _markers[next].origin, _markers[next].direction) >
                -0.17f)
                marker = next;
            // Replaces the whole velocity, so nothing that gravity or contacts added in the last
            // step is carried over.
            body.setLinearVelocity(ToBullet(forward * _speed));
            // The share of the turn grows with the speed, so that fast and slow walkers turn alike
            // over the same distance. Normalizing keeps the blend from slowing them.
            forward = Normalized(Lerp(forward, _markers[marker].direction, _speed * Time::FixedStep));
        }
        // With no substeps allowed, Bullet takes exactly one step of this length instead of saving
        // up time.
        _world.stepSimulation(Time::FixedStep, 0);
    }

private:
    struct Walker {
        btRigidBody& body;
        Vec3 forward;
        size_t marker;
    };

    btRigidBody& AddBody(float mass, btCollisionShape& shape, Vec3 position) {
        // Without an inertia given, it is zero and Bullet lets no contact turn the body, so the
        // capsules stay upright. A mass of 0 makes a body static.
        btRigidBody& body = _bodies.emplace_back(mass, nullptr, &shape);
        // Has to precede `addRigidBody`, which takes the body's bounds from here; those of static
        // bodies are not refreshed at each step.
        body.getWorldTransform().setOrigin(ToBullet(position));
        body.setFriction(0);
        body.setFlags(0);
        // A body that fell asleep would no longer be moved by the velocity set on it.
        if (mass > 0)
            body.setActivationState(DISABLE_DEACTIVATION);
        _world.addRigidBody(&body);
        return body;
    }

    float _speed;
    std::vector<Ray> _markers;
    std::vector<Walker> _walkers;
    btStaticPlaneShape _floor{{0, 1, 0}, 0};
    btCapsuleShape _capsule{0.12f, 0.16f};
    // Deques, because shapes point to their triangles and bodies to their shapes, and the world to
    // its bodies: growing must not move the elements already there.
    std::deque<btTriangleMesh> _triangles;
    std::deque<btBvhTriangleMeshShape> _walls;
    std::deque<btRigidBody> _bodies;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    // Declared last, so that it is destroyed first, while the bodies and the parts it refers to
    // still exist.
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

double ProcessorMilliseconds(auto&& work) {
    // `std::clock` counts the processor time of all the process's threads, so time spent waiting
    // is left out.
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The two take turns, so that whatever else the machine is doing weighs on both.
void CrowdStep(benchmark::State& state) {
    const auto count = state.range(0);
    const auto speed = static_cast<float>(state.range(1));
    Runtime runtime;
    SceneObject& circuit = Instantiate(Circuit());
    const VertexPath& path = circuit.Require<PathComponent>().Path();
    BareCrowd bare(circuit, speed);
    std::vector<SceneObject*> walkers;
    for (int i = 0; i < count; ++i) {
        const VertexPath::Vertex here = path.At(path.Length() * i / count);
        // Four abreast: `i % 4` gives offsets of -0.42, -0.14, 0.14 and 0.42. The gap of 0.28 is
        // wider than the bare capsule's 0.24, so neighbours in a row start apart.
        const Vec3 position = here.point + here.normal * (i % 4 - 1.5f) * 0.28f;
        walkers.push_back(&LaneWalker::Spawn(position, here.direction, speed).Object());
        bare.Spawn(position, here.direction);
    }

    const auto stepOurs = [&] {
        // One in four is being hit at any time.
        for (size_t i = 0; i < walkers.size(); i += 4)
            walkers[i]->SetLocalScale(1 + 0.15f * std::sin(runtime.clock.frame * 0.3f + i));
        runtime.Step(Time::FixedStep);
    };
    // Neither timed nor counted, so that the first contacts and growing buffers stay out of the
    // figures.
    for (int settling = 0; settling < 100; ++settling) {
        stepOurs();
        bare.Step();
    }

    double oursMs = 0, bareMs = 0;
    const size_t allocationsBefore = AllocationCount();
    size_t allocations = 0;
    while (state.KeepRunning()) {
        oursMs += ProcessorMilliseconds(stepOurs);
        bareMs += ProcessorMilliseconds([&] { bare.Step(); });
        // Read within the loop, so that what the benchmark library allocates on finishing is left
        // out. It is a total over all iterations, with the `new` calls of both crowds in it.
        allocations = AllocationCount() - allocationsBefore;
    }
    state.counters["ours_ms"] = oursMs / state.iterations();
    state.counters["bare_ms"] = bareMs / state.iterations();
    // Above 1, the engine's step costs more than bare Bullet's.
    state.counters["ratio"] = oursMs / bareMs;
    state.counters["allocations"] = allocations;
}
BENCHMARK(CrowdStep)->ArgNames({"enemies", "speed"})->ArgsProduct({{250, 1000}, {1, 6}})->Iterations(400);

void BuildLane(benchmark::State& state) {
    Runtime runtime;
    const Template circuit = Circuit();
    while (state.KeepRunning()) {
        Instantiate(circuit).Destroy();
        // Timed along with the building, so each iteration is one circuit made, destroyed and
        // followed by a step.
        runtime.Step(Time::FixedStep);
    }
}
BENCHMARK(BuildLane)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velkor
