#include "Engine/Physics/SolidWorld.h"

#include "Engine/Core/Prefetch.h"

#include <bit>
#include <chrono>
#include <numeric>

namespace Velkor {

namespace {

constexpr float Touching = 0.002f;
/// Far beyond any walker, and far within what Bullet can place.
constexpr float LargestWalker = 1e4f;
/// How far in front of a wall a centre is put when it would have crossed it.
constexpr float WallSkin = 0.01f;
constexpr int MostWallSlides = 3;
/// Far more than the rounding of a distance to a triangle near the field.
constexpr float PlaneRounding = 1e-3f;

struct Crossing {
    /// The share of the way at which it happens.
    float when = 2;
    /// Back towards the start.
    Vec3 normal;
    float depth = 0;
};

std::optional<Crossing> Cross(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float before = glm::dot(from - a, normal), after = glm::dot(to - a, normal);
    if (before == 0 || (before > 0 ? after > 0 : after < 0))
        return {};
    const float when = before / (before - after);
    const Vec3 point = Lerp(from, to, when);
    // Not exact, so that nothing slips through the seam between two triangles.
    if (glm::distance(point, NearestOnTriangle(point, a, b, c)) > 1e-4f)
        return {};
    const Vec3 back = glm::normalize(before > 0 ? normal : -normal);
    return Crossing{when, back, glm::dot(a - to, back)};
}

/// How far a capsule reaches from its centre in that direction.
float Reach(const btCollisionObject& body, const btVector3& direction) {
    const auto& capsule = *static_cast<const btCapsuleShape*>(body.getCollisionShape());
    return capsule.getRadius() +
           capsule.getHalfHeight() * std::abs(body.getWorldTransform().getBasis().tdoty(direction));
}

/// A quick test for the pairs that a crowd is made of; false for all others.
bool AreSurelyApart(const btCollisionObject* a, const btCollisionObject* b) {
    const auto kindOf = [](const btCollisionObject* body) { return body->getCollisionShape()->getShapeType(); };
    if (kindOf(a) != CAPSULE_SHAPE_PROXYTYPE)
        std::swap(a, b);
    if (kindOf(a) != CAPSULE_SHAPE_PROXYTYPE)
        return false;
    const btVector3 between = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
    if (kindOf(b) == STATIC_PLANE_PROXYTYPE) {
        const btVector3 up = b->getWorldTransform().getBasis().getColumn(1);
        return between.dot(up) - Reach(*a, up) > gContactBreakingThreshold;
    }
    const float distance = between.length();
    if (kindOf(b) != CAPSULE_SHAPE_PROXYTYPE || distance == 0)
        return false;
    const btVector3 direction = between / distance;
    return distance - Reach(*a, direction) - Reach(*b, direction) > gContactBreakingThreshold;
}

/// What a shape whose size has changed since the last step carries, in Bullet's own field for it, until its pairs have
/// been visited. Bullet gives a shape -1 there.
constexpr int ReshapedMark = 1;

bool WasReshaped(const btCollisionObject* body) {
    return body->getCollisionShape()->getUserIndex() == ReshapedMark;
}

void ForgetContacts(btCollisionAlgorithm& algorithm) {
    // Kept for the thread, so that forgetting takes no memory: most pairs have one manifold, a few have many.
    static thread_local btManifoldArray manifolds;
    manifolds.resize(0);
    algorithm.getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i)
        manifolds[i]->clearManifold();
}

// Most pairs whose boxes overlap do not touch, and Bullet would keep and visit a manifold for each of them.
void CollideIfClose(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!AreSurelyApart(a, b)) {
        // Remembered contact points lie on the old surface. Every pair that lasts is visited here before its points
        // are read, so that none of the rest need be looked at.
        if (pair.m_algorithm && (WasReshaped(a) || WasReshaped(b)))
            ForgetContacts(*pair.m_algorithm);
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (btCollisionAlgorithm* algorithm = std::exchange(pair.m_algorithm, nullptr)) {
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
    }
}

/// The wall clock, which the system reads without a call into the kernel, where the thread's own clock needs one: a
/// spell in Bullet is too short to be interrupted often, and each enemy that dies enters Bullet several times.
double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

template <class Work>
void SolidWorld::InBullet(Work&& work) {
    if (!_isMeasuring) {
        work();
        return;
    }
    const double start = Milliseconds();
    work();
    _bulletMilliseconds += Milliseconds() - start;
}

bool SolidWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Solid& first = Solid::Of(static_cast<btCollisionObject*>(a->m_clientObject));
    const Solid& second = Solid::Of(static_cast<btCollisionObject*>(b->m_clientObject));
    if ((first._isCrowd && (second._isCrowd || second.IsCrowdWall())) || (second._isCrowd && first.IsCrowdWall()))
        return false;
    return (first._role == Solid::Role::Dynamic || second._role == Solid::Role::Dynamic) &&
           (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0;
}

void SolidWorld::World::solveConstraints(btContactSolverInfo& settings) {
    if (m_collisionObjects.size() > 0)
        m_constraintSolver->solveGroup(&m_collisionObjects[0], m_collisionObjects.size(),
                                       m_dispatcher1->getInternalManifoldPointer(), m_dispatcher1->getNumManifolds(),
                                       nullptr, 0, settings, nullptr, m_dispatcher1);
}

void SolidWorld::World::createPredictiveContacts(btScalar seconds) {
    if (getDispatchInfo().m_useContinuous) {
        btDiscreteDynamicsWorld::createPredictiveContacts(seconds);
        return;
    }
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        m_nonStaticRigidBodies[i]->setHitFraction(1);
}

void SolidWorld::World::predictUnconstraintMotion(btScalar seconds) {
    if (getDispatchInfo().m_useContinuous) {
        btDiscreteDynamicsWorld::predictUnconstraintMotion(seconds);
        return;
    }
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (btRigidBody* body = m_nonStaticRigidBodies[i]; !body->isStaticOrKinematicObject())
            body->applyDamping(seconds);
}

SolidWorld::SolidWorld() {
    _world.setGravity({0, 0, 0});
    _world.setForceUpdateAllAabbs(false);
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
    // A contact would keep the tolerance of the size at which it began, and bodies begin at none.
    _dispatcher.setDispatcherFlags(0);
    _dispatcher.setNearCallback(CollideIfClose);
}

void SolidWorld::Put(Solid& solid, ColliderId id, Solid::Role role, LayerFilter layers, bool reportsContacts,
                     bool isWalker) {
    solid._reportsContacts = reportsContacts;
    // Bullet asks whether a pair is its own only as the two come near, so a change is a new start in it.
    const bool isCrowd = isWalker && !reportsContacts;
    if (solid._role == role && solid._layers == layers && solid._isCrowd == isCrowd)
        return;
    Remove(solid);
    solid._id = id;
    solid._role = role;
    solid._layers = layers;
    solid._isCrowd = isCrowd;

    btRigidBody& body = solid._body;
    body.setMassProps(role == Solid::Role::Dynamic ? 1 : 0, {0, 0, 0});
    solid._heft.reset();
    body.updateInertiaTensor();
    body.setLinearVelocity({0, 0, 0});
    body.setAngularVelocity({0, 0, 0});
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.setCollisionFlags(role == Solid::Role::Static      ? btCollisionObject::CF_STATIC_OBJECT
                           : role == Solid::Role::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                            : 0);
    body.forceActivationState(role == Solid::Role::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    InBullet([&] { _world.addRigidBody(&body, static_cast<int>(layers.own), static_cast<int>(layers.meets)); });
    _solids.push_back(&solid);
}

void SolidWorld::Remove(Solid& solid) {
    if (std::exchange(solid._role, Solid::Role::Absent) == Solid::Role::Absent)
        return;
    _world.ForgetSweeps();
    // Its broadphase looks through every pair and every other body along each axis.
    InBullet([&] { _world.removeRigidBody(&solid._body); });
    std::erase(_solids, &solid);
}

void SolidWorld::Step(float seconds) {
    Prepare();
    // Before Bullet's step, so that the walls have the last word.
    SeparateCrowd();
    InBullet([&] { _world.stepSimulation(seconds, 0); });
    for (btCollisionShape* shape : _reshaped)
        shape->setUserIndex(-1);
    const auto ask = [](const Solid* solid) {
        solid->PrefetchPlace();
        solid->PrefetchNearWalls();
    };
    for (Solid* solid : Prefetched(_solids, ask))
        if (solid->_role == Solid::Role::Dynamic)
            KeepOutOfMeshes(*solid);
    FindNewContacts();
}

void SolidWorld::Prepare() {
    int iterations = 1;
    bool anyContinuous = false;
    _anyReports = false;
    _meshes.clear();
    _crowdWalls.clear();
    _crowd.clear();
    _reshaped.clear();
    for (Solid* solid : Prefetched(_solids, [](const Solid* solid) { solid->PrefetchPlace(); })) {
        if (solid->_role == Solid::Role::Dynamic) {
            iterations = std::max(iterations, solid->_solverIterations);
            anyContinuous |= solid->_isContinuous;
            if (solid->_isCrowd)
                _crowd.push_back(solid);
        } else if (solid->_role == Solid::Role::Static && std::exchange(solid->_hasMoved, false)) {
            _world.updateSingleAabb(&solid->_body);
        }
        if (solid->_isMesh)
            _meshes.push_back(solid);
        if (solid->IsCrowdWall())
            _crowdWalls.push_back(solid);
        if (std::exchange(solid->_wasReshaped, false)) {
            btCollisionShape* shape = solid->_body.getCollisionShape();
            shape->setUserIndex(ReshapedMark);
            _reshaped.push_back(shape);
        }
        _anyReports |= solid->_reportsContacts;
    }
    _world.getSolverInfo().m_numIterations = iterations;
    _world.getDispatchInfo().m_useContinuous = anyContinuous;
}

void SolidWorld::SeparateCrowd() {
    if (_crowd.empty())
        return;
    LayDiscs();
    FindTouching();
    PushApart();
    // Last, so that no walker is left in a wall.
    if (!_crowdWalls.empty())
        WalkAhead(
            _discs.size(), [&](size_t i) { _crowd[i]->PrefetchNearWalls(); },
            [&](size_t i) { _crowd[i]->PrefetchNearTriangles(); },
            [&](size_t i) { PushOutOfMeshes(_discs[i], *_crowd[i]); });
    GiveBack();
}

void SolidWorld::LayDiscs() {
    // Room grows with the crowd, not with how it happens to bunch.
    _discs.clear();
    _discs.reserve(std::bit_ceil(_crowd.size()));
    // Whatever code did to its scale or mass, nothing that the pass gives Bullet is out of reach or not a number.
    const auto sane = [](float value, float most) { return std::isfinite(value) ? std::clamp(value, 0.0f, most) : 0; };
    // Of the solid's own fields alone, which the pass before has just read, and of where Bullet has put it.
    for (const Solid* solid : _crowd) {
        const btVector3& at = solid->_body.getWorldTransform().getOrigin();
        const float radius = sane(solid->_volume.radius, LargestWalker),
                    half = sane(solid->_volume.halfSize.y, LargestWalker);
        const Vec3& velocity = solid->_launchVelocity;
        _discs.push_back({{at.x(), at.z()},
                          {velocity.x, velocity.z},
                          at.y(),
                          half,
                          radius,
                          at.y() - half - radius,
                          at.y() + half + radius,
                          sane(solid->_lightness, std::numeric_limits<float>::max()),
                          solid->_layers,
                          false});
    }
}

void SolidWorld::FindTouching() {
    _touchingCount = 0;
    float widest = 0;
    Vec2 low(std::numeric_limits<float>::infinity()), high(-low);
    for (const Disc& disc : _discs) {
        widest = std::max(widest, disc.radius);
        low = glm::min(low, disc.at);
        high = glm::max(high, disc.at);
    }

    // Laid in a grid on the ground whose cells are as wide as the widest two: a walker can touch only those of its own
    // cell and the eight around it.
    constexpr float MostCells = 1 << 14;
    const Vec2 spread = high - low;
    const float side = std::max(
        {2 * widest, std::sqrt(spread.x * spread.y / MostCells), spread.x / MostCells, spread.y / MostCells, 1e-3f});
    const size_t columns = static_cast<size_t>(spread.x / side) + 1, rows = static_cast<size_t>(spread.y / side) + 1;
    const auto cellOf = [&](const Disc& disc) {
        const Vec2 place = (disc.at - low) / side;
        return std::min(static_cast<size_t>(place.y), rows - 1) * columns +
               std::min(static_cast<size_t>(place.x), columns - 1);
    };
    _discCells.resize(_discs.size());
    std::ranges::transform(_discs, _discCells.begin(), cellOf);
    _cellStarts.assign(columns * rows + 1, 0);
    for (const size_t cell : _discCells)
        ++_cellStarts[cell + 1];
    std::partial_sum(_cellStarts.begin(), _cellStarts.end(), _cellStarts.begin());
    _inCells.resize(_discs.size());
    _cellFill.assign(_cellStarts.begin(), _cellStarts.end() - 1);
    for (uint32_t i = 0; i < _discs.size(); ++i)
        _inCells[_cellFill[_discCells[i]]++] = i;

    // In a crowd, whether the next of those near is touching is a toss-up, which a branch would guess wrong half the
    // time: each is written down, and counted only if it touches.
    const auto meet = [&](uint32_t first, uint32_t second) {
        const Disc &a = _discs[first], &b = _discs[second];
        const float reach = a.radius + b.radius;
        const auto holds = [](bool condition) { return static_cast<unsigned>(condition); };
        const unsigned touches = holds(std::abs(b.at.x - a.at.x) < reach) & holds(std::abs(b.at.y - a.at.y) < reach) &
                                 holds(a.low < b.high) & holds(b.low < a.high) & holds(a.layers.Meets(b.layers));
        _touching[_touchingCount] = {first, second};
        _touchingCount += touches;
    };
    const auto sizeOf = [&](size_t cell) { return _cellStarts[cell + 1] - _cellStarts[cell]; };
    // Only the cells that hold someone, in order: most of a field is empty.
    for (uint32_t start = 0; start < _inCells.size();) {
        const size_t cell = _discCells[_inCells[start]], row = cell / columns, column = cell % columns;
        const uint32_t end = _cellStarts[cell + 1];
        // Room for every pair that this cell's walkers could make.
        const size_t around = (column + 1 < columns ? sizeOf(cell + 1) : 0) +
                              (row + 1 < rows ? (column > 0 ? sizeOf(cell + columns - 1) : 0) + sizeOf(cell + columns) +
                                                    (column + 1 < columns ? sizeOf(cell + columns + 1) : 0)
                                              : 0);
        const size_t most = _touchingCount + (end - start) * (end - start + 2 * around) / 2 + 1;
        if (_touching.size() < most)
            _touching.resize(std::bit_ceil(most));
        for (uint32_t i = start; i < end; ++i) {
            for (uint32_t j = i + 1; j < end; ++j)
                meet(_inCells[i], _inCells[j]);
            // Each pair of cells once: the one after it in its row, and the three below it.
            const auto withCell = [&](size_t other) {
                for (uint32_t j = _cellStarts[other]; j < _cellStarts[other + 1]; ++j)
                    meet(_inCells[i], _inCells[j]);
            };
            if (column + 1 < columns)
                withCell(cell + 1);
            if (row + 1 < rows) {
                if (column > 0)
                    withCell(cell + columns - 1);
                withCell(cell + columns);
                if (column + 1 < columns)
                    withCell(cell + columns + 1);
            }
        }
        start = end;
    }
}

void SolidWorld::PushApart() {
    // Each pass takes away this share of what two overlap, which keeps a packed crowd from trembling.
    constexpr float Firmness = 0.5f;
    constexpr int Passes = 2;
    for (int pass = 0; pass < Passes; ++pass)
        for (const auto& [first, second] : std::span(_touching).first(_touchingCount)) {
            Disc &a = _discs[first], &b = _discs[second];
            const Vec2 between = a.at - b.at;
            const float reach = a.radius + b.radius, distanceSquared = glm::dot(between, between);
            const float lightness = a.lightness + b.lightness;
            if (distanceSquared >= reach * reach ||
                !(lightness > 0 && lightness < std::numeric_limits<float>::infinity()))
                continue;
            const float distance = std::sqrt(distanceSquared);
            // Two on one spot part along x, the first of the pair ahead.
            const Vec2 normal = distance > 0 ? between / distance : Vec2(1, 0);
            const float push = (reach - distance) * Firmness / lightness;
            a.at += normal * (push * a.lightness);
            b.at -= normal * (push * b.lightness);
            a.isPushed = b.isPushed = true;
            // Neither bounces: what brought them together is taken away, as it is between any two bodies here.
            if (const float closing = glm::dot(a.velocity - b.velocity, normal); pass == 0 && closing < 0) {
                a.velocity -= normal * (closing * a.lightness / lightness);
                b.velocity += normal * (closing * b.lightness / lightness);
            }
        }
}

void SolidWorld::GiveBack() {
    for (size_t i = 0; i < _crowd.size(); ++i)
        if (const Disc& disc = _discs[i]; disc.isPushed) {
            btRigidBody& body = _crowd[i]->_body;
            btVector3& at = body.getWorldTransform().getOrigin();
            at.setX(disc.at.x);
            at.setZ(disc.at.y);
            body.setLinearVelocity({disc.velocity.x, body.getLinearVelocity().y(), disc.velocity.y});
        }
}

void SolidWorld::PushOutOfMeshes(Disc& disc, Solid& walker) {
    // Nearly flat, a floor or a roof would take a walker far across the ground to get out of it.
    constexpr float SteepestFloor = 0.2f;
    const auto core = [&] {
        return std::pair(Vec3(disc.at.x, disc.height - disc.half, disc.at.y),
                         Vec3(disc.at.x, disc.height + disc.half, disc.at.y));
    };
    for (const Solid* wall : _crowdWalls) {
        const auto [low, high] = core();
        const Bounds around = Bounds{low, high}.Grown(disc.radius);
        if (!disc.layers.Meets(wall->_layers))
            continue;
        const auto pushOut = [&](Vec3 a, Vec3 b, Vec3 c) {
            const auto [low, high] = core();
            // Most triangles near a walker stand beside it: where the whole core is on one side of the triangle's
            // plane, and further from it than the radius, so is it from the triangle.
            const Vec3 normal = glm::cross(b - a, c - a);
            const float toLow = glm::dot(low - a, normal), toHigh = glm::dot(high - a, normal);
            const float clear = std::min(std::abs(toLow), std::abs(toHigh)), reach = disc.radius + PlaneRounding;
            if ((toLow > 0) == (toHigh > 0) && clear * clear >= reach * reach * glm::dot(normal, normal) &&
                glm::dot(normal, normal) > 0)
                return;
            // From the core's middle to the face and back: exact on a face, close at an edge.
            const Vec3 onCore =
                disc.half > 0 ? NearestOnSegment(NearestOnTriangle((low + high) * 0.5f, a, b, c), low, high) : low;
            const Vec3 onTriangle = NearestOnTriangle(onCore, a, b, c);
            const float distance = glm::distance(onCore, onTriangle);
            if (distance >= disc.radius)
                return;
            Vec3 away = onCore - onTriangle;
            if (distance < 1e-5f) {
                const Vec3 face = Normalized(glm::cross(b - a, c - a));
                away = glm::dot(onCore - a, face) < 0 ? -face : face;
            } else {
                away /= distance;
            }
            const Vec2 across(away.x, away.z);
            const float flatness = glm::length(across);
            if (flatness < SteepestFloor)
                return;
            // Moving across the ground by a unit opens the gap by the flatness.
            const Vec2 out = across / flatness;
            disc.at += out * ((disc.radius - distance) / flatness);
            if (const float closing = glm::dot(disc.velocity, out); closing < 0)
                disc.velocity -= out * closing;
            disc.isPushed = true;
        };
        // The triangles that a walker is kept from are seldom far, and the first look is the dearer one.
        if (!wall->ForKnownTrianglesNear(around, walker, pushOut) && wall->MeshMayReach(around))
            wall->ForTrianglesNear(around, walker.NearWallFor(*wall), pushOut);
    }
}

// A triangle has no inside: a body whose centre gets past it, by speed or under the weight of a crowd, would be pushed
// out on the wrong side.
void SolidWorld::KeepOutOfMeshes(Solid& solid) {
    const Vec3 from = solid._volume.center;
    Vec3 to = solid.Center();
    for (int slide = 0;; ++slide) {
        Crossing first;
        const Bounds travel{glm::min(from, to), glm::max(from, to)};
        for (const Solid* mesh : _meshes) {
            if (!solid._layers.Meets(mesh->_layers))
                continue;
            const auto findFirst = [&](Vec3 a, Vec3 b, Vec3 c) {
                if (const auto crossing = Cross(from, to, a, b, c); crossing && crossing->when < first.when)
                    first = *crossing;
            };
            if (!mesh->ForKnownTrianglesNear(travel, solid, findFirst) && mesh->MayReach(travel))
                mesh->ForTrianglesNear(travel, solid.NearWallFor(*mesh), findFirst);
        }
        if (first.when > 1)
            return;
        to = slide < MostWallSlides ? to + first.normal * (first.depth + WallSkin) : from;
        solid._body.getWorldTransform().setOrigin(ToBullet(to));
    }
}

void SolidWorld::FindNewContacts() {
    std::swap(_contacts, _earlierContacts);
    _contacts.clear();
    _newContacts.clear();
    if (!_anyReports)
        return;

    const auto isKnown = [this](const Contact& contact) {
        return std::ranges::binary_search(_earlierContacts, contact.Pair(), {}, &Contact::Pair);
    };
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        const Solid &a = Solid::Of(manifold.getBody0()), &b = Solid::Of(manifold.getBody1());
        if (!a._reportsContacts && !b._reportsContacts)
            continue;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            Contact contact{a._id, b._id, FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)};
            if (contact.a > contact.b)
                contact = {contact.b, contact.a, contact.point, -contact.normal};
            // A contact begins at a touch, and lasts while the two stay close.
            if (point.getDistance() <= Touching || point.getAppliedImpulse() > 0 || isKnown(contact)) {
                _contacts.push_back(contact);
                break;
            }
        }
    }
    std::ranges::sort(_contacts, {}, &Contact::Pair);
    _contacts.erase(std::ranges::unique(_contacts, {}, &Contact::Pair).begin(), _contacts.end());
    std::ranges::copy_if(_contacts, std::back_inserter(_newContacts), std::not_fn(isKnown));
}

} // namespace Velkor
