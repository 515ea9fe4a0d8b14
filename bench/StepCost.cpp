#include "BenchGame.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Solid.h"
#include "Game/Core/EnemySystem/DeathListeners.h"
#include "Game/Gameplay/EnemySystem/EnemyBase.h"
#include "Measures.h"
#include "Support/Crowd.h"

#include <BulletCollision/BroadphaseCollision/btAxisSweep3.h>
#include <BulletCollision/BroadphaseCollision/btSimpleBroadphase.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <sys/wait.h>
#include <unistd.h>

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
    /// Room is made for at most `most` walkers at once.
    BareWorld(SceneObject& field, Broadphase broadphase, size_t most)
        : _broadphase(MakeBroadphase(broadphase)), _slots(most) {
        _walkers.reserve(most);
        for (size_t slot = most; slot-- > 0;)
            _freeSlots.push_back(slot);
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
        _gone.clear();
        for (const auto& [enemy, slot] : _walkers)
            if (!enemy->IsRunning())
                _gone.push_back(enemy);
        double bullet = _gone.empty() ? 0 : ProcessorMilliseconds([&] {
            for (const EnemyView* enemy : _gone) {
                const auto found = _walkers.find(enemy);
                _slots[found->second].reset();
                _freeSlots.push_back(found->second);
                _walkers.erase(found);
            }
        });
        for (EnemyView* enemy : enemies) {
            const Volume& volume = enemy->hitCollider->WorldVolume();
            const btTransform place(btQuaternion::getIdentity(), ToBullet(volume.center));
            auto found = _walkers.find(enemy);
            if (found == _walkers.end()) {
                if (_freeSlots.empty())
                    throw std::runtime_error("The bare world has no room for another walker");
                const size_t slot = _freeSlots.back();
                _freeSlots.pop_back();
                bullet += ProcessorMilliseconds([&] { _slots[slot].emplace(_world, place); });
                found = _walkers.emplace(enemy, slot).first;
            }
            Walker& walker = *_slots[found->second];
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
    /// The walkers lie in room of their own, made before the crowd comes, so that they do not come between the crowd's
    /// objects on the heap, which a level without a bare world beside it would not have.
    std::vector<std::optional<Walker>> _slots;
    std::vector<size_t> _freeSlots;
    std::unordered_map<const EnemyView*, size_t> _walkers;
    std::vector<const EnemyView*> _gone;
};

/// How many of each enemy go at each step, and come anew.
struct Departures {
    double killed = 0, left = 0;
};

/// What one row found, for each enemy at each step.
struct StepFigures {
    /// Timed alone.
    double microsecondsOutside;
    Departures departures;
    /// How many others were within reach of each for a push, at each step.
    double touching;
};

/// Keeps the crowd at its number, and where fewer of each enemy are killed or leave at each step than on the level as
/// it is, kills or sends off as many more at random as make up for it: on a spread field the traps stand as thick,
/// but fewer reach its end in a given time.
class Turnover {
public:
    /// Brings the crowd up to its number at once, which is no turnover.
    Turnover(Crowd& crowd, size_t enemies, Departures atLeast) : _crowd(crowd), _enemies(enemies), _atLeast(atLeast) {
        Runtime::Get<Scenes>().SceneRoot()->GetContainer().Resolve<EnemyDeathListener>().OnEnemyKilled.Subscribe(
            _owner, [this](const EnemyPreset&) { ++_killsSeen; });
        _crowd.KeepAt(_enemies);
    }

    void Keep() {
        const size_t before = _crowd.Spawned();
        _crowd.KeepAt(_enemies);
        // A killed enemy goes at once; those that came anew in place of others have left by the lane's end.
        const size_t killed = std::exchange(_killsSeen, 0), replaced = _crowd.Spawned() - before,
                     left = replaced - std::min(killed, replaced);
        _killed += killed;
        _left += left;
        const auto owe = [&](double& owed, double rate, size_t gone) {
            owed += rate * static_cast<double>(_enemies) - static_cast<double>(gone);
        };
        owe(_owedKills, _atLeast.killed, killed);
        owe(_owedLeaving, _atLeast.left, left);
        // Those sent now are counted as they come anew, at the next step.
        double kills = _owedKills, sendings = _owedLeaving;
        const std::vector<EnemyView*>& enemies = _crowd.Enemies();
        for (size_t tries = 0; (kills >= 1 || sendings >= 1) && tries < enemies.size(); ++tries) {
            EnemyView& view = *enemies[_picks.Range(0, static_cast<int>(enemies.size()))];
            auto& enemy = view.Object().Require<EnemyBase>();
            if (enemy.RemainingHealth() <= 0 || !view.IsRunning())
                continue;
            if (kills >= 1) {
                enemy.TakeDamage(enemy.RemainingHealth());
                --kills;
            } else {
                // As the lane's end sends it off.
                view.Object().SetActive(false);
                --sendings;
            }
        }
    }

    /// Since the last time asked, which also begins the reckoning anew: the crowd's first steps are not its usual.
    Departures Count(size_t steps) {
        _owedKills = _owedLeaving = 0;
        const double enemySteps = static_cast<double>(_enemies * steps);
        return {static_cast<double>(std::exchange(_killed, 0)) / enemySteps,
                static_cast<double>(std::exchange(_left, 0)) / enemySteps};
    }

private:
    Owner _owner;
    Crowd& _crowd;
    size_t _enemies;
    Departures _atLeast;
    double _owedKills = 0, _owedLeaving = 0;
    size_t _killsSeen = 0, _killed = 0, _left = 0;
    RandomStream _picks{2};
};

/// How many others each enemy is within reach of for the crowd's pushes, on average: those whose squares about their
/// discs on the ground overlap its own, where their heights meet.
double WithinReach(std::span<EnemyView* const> enemies) {
    struct Disc {
        Vec2 at;
        float radius, low, high;
    };
    std::vector<Disc> discs;
    float widest = 0;
    for (const EnemyView* enemy : enemies) {
        const Volume& volume = enemy->hitCollider->WorldVolume();
        const float reach = volume.halfSize.y + volume.radius;
        discs.push_back(
            {{volume.center.x, volume.center.z}, volume.radius, volume.center.y - reach, volume.center.y + reach});
        widest = std::max(widest, volume.radius);
    }
    std::ranges::sort(discs, {}, [](const Disc& disc) { return disc.at.x; });
    size_t pairs = 0;
    for (size_t i = 0; i < discs.size(); ++i)
        for (size_t j = i + 1; j < discs.size() && discs[j].at.x - discs[i].at.x < 2 * widest; ++j) {
            const Disc &a = discs[i], &b = discs[j];
            const float reach = a.radius + b.radius;
            pairs += b.at.x - a.at.x < reach && std::abs(b.at.y - a.at.y) < reach && a.low < b.high && b.low < a.high;
        }
    // Each pair counts for both.
    return discs.empty() ? 0 : 2.0 * static_cast<double>(pairs) / static_cast<double>(discs.size());
}

/// With a `spread` above 1, the field is made that much wider and longer before the crowd comes, walls, lane and traps
/// alike, and the enemies stay as large as they are.
StepFigures MeasureStepWith(size_t enemies, float spread, Departures atLeast, std::string_view where, bool prints) {
    BenchGame game(BenchGame::Drawing::None);
    game.Drive(Crowd::ScriptToEnter(SampleStage));
    Crowd crowd;
    crowd.Field().Object().SetLocalScale(crowd.Field().Object().LocalScale() * spread);
    crowd.SwitchOnAllTraps();
    std::vector<std::unique_ptr<BareWorld>> bare;
    for (const auto& [kind, name] : Broadphases)
        bare.push_back(std::make_unique<BareWorld>(crowd.Field().Object(), kind, 2 * enemies + 64));
    Turnover keeper(crowd, enemies, atLeast);

    // First every broadphase is tried on the same crowd; then ours is timed against the fastest alone, so that the
    // others' memory does not crowd ours out of the caches.
    std::vector<double> bareTimes(bare.size());
    for (int step = 0; step < SettlingSteps + TrialSteps; ++step) {
        if (step == SettlingSteps)
            std::ranges::fill(bareTimes, 0);
        keeper.Keep();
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
    keeper.Count(1);
    for (int step = 0; step < TimedSteps; ++step) {
        // The two take turns, so that whatever else the machine is doing weighs on both.
        ourTime += ProcessorMilliseconds([&] { keeper.Keep(); });
        bareTime += bare[best]->Mirror(crowd.Enemies());
        bareTime += ProcessorMilliseconds([&] { bare[best]->Step(); });
        ourTime += ProcessorMilliseconds([] { Runtime::Current().Step(Time::FixedStep); });
    }
    const double enemySteps = static_cast<double>(enemies) * TimedSteps;
    const double outside = ourTime - (Physics::BulletMilliseconds() - bulletStart);
    const Departures departures = keeper.Count(TimedSteps);

    // Then ours once more without the bare world's steps between: at 2,000 each one's memory would push the other's
    // out of the caches, so that what each enemy costs us would grow with the bare world's.
    bare.clear();
    // In rounds, of which the middle one counts: at 2,000 a single round strays by a tenth either way.
    constexpr int Rounds = 5, RoundSteps = 200;
    std::array<double, Rounds> alone{};
    double touching = 0;
    for (double& round : alone) {
        const double bulletBefore = Physics::BulletMilliseconds();
        for (int step = 0; step < RoundSteps; ++step)
            round += ProcessorMilliseconds([&] {
                keeper.Keep();
                Runtime::Current().Step(Time::FixedStep);
            });
        touching += WithinReach(crowd.Enemies());
        round = (round - (Physics::BulletMilliseconds() - bulletBefore)) * 1e3 /
                (static_cast<double>(enemies) * RoundSteps);
    }
    std::ranges::nth_element(alone, alone.begin() + Rounds / 2);
    const StepFigures figures{alone[Rounds / 2], departures, touching / Rounds};
    if (prints)
        PrintRow(
            fmt::format("A level's whole step against bare Bullet, {} enemies{}", enemies, where),
            spread == 1 && (enemies == 250 || enemies == 1000) ? "1.3 x" : "",
            fmt::format(
                "{:.2f} x ({:.2f} ms against {:.2f} ms with {}; ours outside Bullet {:.2f} ms, {:.2f} µs for "
                "each enemy, and {:.2f} µs timed alone; of every 1,000 enemies at each step {:.1f} killed and {:.1f} "
                "gone by the lane's end; each within reach of {:.1f} others; bare by the others {})",
                ourTime / bareTime, ourTime / TimedSteps, bareTime / TimedSteps, Broadphases[best].second,
                outside / TimedSteps, outside * 1e3 / enemySteps, figures.microsecondsOutside, departures.killed * 1e3,
                departures.left * 1e3, figures.touching, others),
            ourTime <= 1.3 * bareTime);
    return figures;
}

/// Runs `measure` in a child forked before any game is made, so that every row meets the heap as fresh as the first
/// did: one that came after a bigger crowd's game would find its objects scattered over the gaps that game left.
StepFigures InProcessOfItsOwn(const std::function<StepFigures()>& measure) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        throw std::runtime_error("No pipe for a row's figures");
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("No process for a row");
    if (child == 0) {
        close(pipeEnds[0]);
        int status = 1;
        try {
            const StepFigures figures = measure();
            status = write(pipeEnds[1], &figures, sizeof figures) == sizeof figures ? 0 : 1;
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::fflush(stdout);
        _exit(status);
    }
    close(pipeEnds[1]);
    StepFigures figures{};
    const ssize_t got = read(pipeEnds[0], &figures, sizeof figures);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != sizeof figures || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("A row of the step failed");
    return figures;
}

std::string ListOfCosts(std::span<const StepFigures> rows) {
    std::string costs;
    for (const StepFigures& row : rows)
        costs += fmt::format("{}{:.2f}", costs.empty() ? "" : ", ", row.microsecondsOutside);
    return costs + " µs";
}

std::string ListOfReach(std::span<const StepFigures> rows) {
    std::string touching;
    for (const StepFigures& row : rows)
        touching += fmt::format("{}{:.1f}", touching.empty() ? "" : ", ", row.touching);
    return touching;
}

} // namespace

void MeasureStep(std::span<const size_t> crowds, bool holdsDensity, int runs) {
    if (crowds.empty() || runs < 1)
        return;
    // What we spend outside Bullet is what should grow no faster than the crowd. On the level's one lane, a greater
    // crowd is also a denser one, whose walkers each have more neighbours to be pushed from, walls to be pushed out
    // of and traps to be hit by; on a field spread as the crowd grows, each stands as the first crowd does.
    // The crowds take turns, run after run, so that a slower spell of the machine weighs on all; the first run's
    // rows are printed.
    std::vector<std::vector<StepFigures>> runsOf(crowds.size());
    const size_t first = crowds.front();
    for (int run = 0; run < runs; ++run)
        for (size_t i = 0; i < crowds.size(); ++i) {
            const size_t enemies = crowds[i];
            const float spread = holdsDensity ? std::sqrt(static_cast<float>(enemies) / static_cast<float>(first)) : 1;
            const Departures atLeast = i == 0 ? Departures() : runsOf.front().front().departures;
            const std::string where = !holdsDensity || enemies == first
                                          ? ""
                                          : fmt::format(" on a field {:.2f} times as wide and long", spread);
            runsOf[i].push_back(
                InProcessOfItsOwn([&] { return MeasureStepWith(enemies, spread, atLeast, where, run == 0); }));
        }
    // At 2,000 the crowd no longer fits in the caches, and from run to run the machine moves it by a sixth.
    std::vector<StepFigures> rows;
    for (std::vector<StepFigures>& crowdRuns : runsOf) {
        std::vector<StepFigures> sorted = crowdRuns;
        std::ranges::sort(sorted, {}, &StepFigures::microsecondsOutside);
        rows.push_back(sorted[sorted.size() / 2]);
    }
    std::string eachRun;
    if (runs > 1)
        for (int run = 0; run < runs; ++run) {
            std::vector<StepFigures> ofRun;
            for (const std::vector<StepFigures>& crowdRuns : runsOf)
                ofRun.push_back(crowdRuns[run]);
            eachRun += fmt::format("{}{}", run == 0 ? "" : "; ", ListOfCosts(ofRun));
        }
    const std::string measured = fmt::format(
        "{}{}; each within reach of {} others", ListOfCosts(rows),
        runs > 1 ? fmt::format(" in the middle of {} runs in turn ({})", runs, eachRun) : "", ListOfReach(rows));
    const auto within = [&](const StepFigures& row) {
        return row.microsecondsOutside <= 1.1 * rows.front().microsecondsOutside;
    };
    const std::string crowdsGiven = fmt::format("{} to {} enemies", first, crowds.back());
    if (holdsDensity)
        PrintRow(
            fmt::format("Our part outside Bullet for each enemy, timed alone, {} as thick as {}", crowdsGiven, first),
            fmt::format("at most 1.1 times that of {}", first), measured, std::ranges::all_of(rows, within));
    else
        PrintRow(
            fmt::format("Our part outside Bullet for each enemy, timed alone, {} on the level's lane", crowdsGiven), "",
            measured, true);
}

} // namespace Velkor::Bench
