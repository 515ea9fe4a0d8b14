#include "Engine/Physics/PhysicsWorld.h"

#include <bit>

namespace Velkor {

namespace {

/// A volume that is further than this from where it was a step ago has been put there, and swept nothing on the way.
constexpr float LongestSweep = 2;

struct PhysicsSettings {
    Vec3 gravity;
    /// A layer named here meets only these layers; the others meet all that will have them.
    std::map<std::string, LayerMask> meetsOnly;
    /// Seen by rays and overlaps alone.
    LayerMask meetsNothing{0};
    FIELDS(gravity, meetsOnly, meetsNothing)
};
REGISTER_ASSET(PhysicsSettings, "Settings/Physics")

} // namespace

PhysicsWorld::PhysicsWorld() {
    const Asset<PhysicsSettings> settings("Settings/Physics");
    _gravity = settings->gravity;
    _meets.fill(LayerMask::Everything);
    const auto separate = [this](LayerMask these, LayerMask those) {
        for (size_t layer = 0; layer < _meets.size(); ++layer) {
            if (these.Overlaps({1u << layer}))
                _meets[layer] &= ~those.bits;
            if (those.Overlaps({1u << layer}))
                _meets[layer] &= ~these.bits;
        }
    };
    for (const auto& [name, others] : settings->meetsOnly)
        separate(LayerMask::Of(name), ~others);
    separate(settings->meetsNothing, {LayerMask::Everything});

    OnPhase(Phase::Physics).Subscribe(*this, &PhysicsWorld::Step);
    OnPhase(Phase::Layout).Subscribe(*this, &PhysicsWorld::Interpolate);
}

void PhysicsWorld::Add(Collider& collider) {
    collider._id = ++_lastId;
    collider._isNew = collider._isResized = true;
    _colliders.push_back({collider._id, &collider, collider.Object().Layer()});
}

void PhysicsWorld::Relayer(const Collider& collider) {
    const auto entry = std::ranges::lower_bound(_colliders, collider._id, {}, &Entry::id);
    if (entry != _colliders.end() && entry->collider == &collider)
        entry->layer = collider.Object().Layer();
}

void PhysicsWorld::Remove(Collider& collider) {
    std::ranges::lower_bound(_colliders, collider._id, {}, &Entry::id)->collider = nullptr;
    if (collider._solid)
        _solids.Remove(*collider._solid);
    if (RigidBody* body = collider._body; body && body->_shape == &collider)
        body->_shape = nullptr;
    Mount(collider, nullptr);
    Depart(collider);
}

void PhysicsWorld::Add(RigidBody& body) {
    // A body that comes as another leaves takes no memory for the list to grow.
    if (_bodies.size() == _bodies.capacity())
        CloseGaps();
    body._index = _bodies.size();
    _bodies.push_back(&body);
    Readmit(body.Object());
}

void PhysicsWorld::Remove(RigidBody& body) {
    // Closing the gaps only ever moves a body down the list, so it is at its place of admission or a little below.
    size_t place = std::min(body._index, _bodies.size() - 1);
    while (_bodies[place] != &body)
        --place;
    // The gap closes at the next step, so that a crowd that leaves at once is not shifted down once for each.
    _bodies[place] = nullptr;
    _hasGaps = true;
    body._shape = nullptr;
    // By the body's own list rather than by place in the tree, as a collider may have been detached since.
    for (Collider* rider = std::exchange(body._riders, nullptr); rider;) {
        rider->_body = nullptr;
        rider->_isNew = true;
        rider = std::exchange(rider->_nextRider, nullptr);
    }
}

void PhysicsWorld::Mount(Collider& collider, RigidBody* body) {
    if (collider._body == body)
        return;
    if (collider._body) {
        Collider** link = &collider._body->_riders;
        while (*link != &collider)
            link = &(*link)->_nextRider;
        *link = std::exchange(collider._nextRider, nullptr);
    }
    if ((collider._body = body))
        collider._nextRider = std::exchange(body->_riders, &collider);
}

void PhysicsWorld::CloseGaps() {
    if (std::exchange(_hasGaps, false))
        std::erase(_bodies, nullptr);
}

void PhysicsWorld::Readmit(const SceneObject& object) {
    object.ForEachComponent([](Component& component) {
        if (auto* collider = dynamic_cast<Collider*>(&component))
            collider->_isNew = true;
    });
}

const Solid* PhysicsWorld::MeshOf(Collider& collider) {
    if (!collider.Triangles())
        return nullptr;
    Refit(collider);
    return collider._solid.get();
}

template <class Visit>
void PhysicsWorld::WalkColliders(Visit visit) {
    WalkAhead(
        _colliders.size(), [this](size_t i) { _colliders[i].collider->PrefetchOwn(); },
        [this](size_t i) { _colliders[i].collider->PrefetchObject(); },
        [&](size_t i) { visit(*_colliders[i].collider); });
}

template <class Visit>
void PhysicsWorld::WalkBodies(Visit visit) {
    WalkAhead(
        _bodies.size(), [this](size_t i) { PrefetchWhole(*_bodies[i]); },
        [this](size_t i) {
            const RigidBody& body = *_bodies[i];
            body.Object().PrefetchPlacement();
            if (body._shape)
                Prefetch(body._shape->_solid.get());
        },
        visit);
}

void PhysicsWorld::Step() {
    std::erase_if(_colliders, [](const Entry& entry) { return !entry.collider; });
    CloseGaps();
    WalkColliders([this](Collider& collider) { BeginStep(collider); });
    _launched.resize(_bodies.size());
    WalkBodies([this](size_t i) { _launched[i] = Launch(*_bodies[i]); });
    _solids.Step(Time::FixedStep);
    WalkBodies([this](size_t i) { Land(*_bodies[i], _launched[i]); });
    TrackTriggers();
    Dispatch();
}

void PhysicsWorld::BeginStep(Collider& collider) {
    const Volume& now = collider.WorldVolume();
    const bool hasJumped = collider._isNew || glm::distance(now.center, collider._sweep.to.center) > LongestSweep;
    collider._sweep.from = hasJumped ? now : collider._sweep.to;
    collider._isSweepWhole = !hasJumped;
    // No code runs within the step that could change a layer.
    collider._layers = FilterOf(collider);
    // Not when it is switched on: its body may come later, and whoever took it from a pool has yet to place it.
    if (std::exchange(collider._isNew, false))
        Admit(collider);

    RigidBody* body = collider._body;
    if (body)
        body->_girth = std::max(body->_girth, now.radius + glm::length(now.halfSize));
    if (collider.isTrigger)
        return;
    if (body && !body->_shape && !collider.Triangles() && now.core != Volume::Core::HalfSpace)
        body->_shape = &collider;

    using enum Solid::Role;
    const Solid::Role role = !body ? Static : body->isKinematic || body->_shape != &collider ? Kinematic : Dynamic;
    Refit(collider);
    // A kinematic body's speed is read from its move, and a jump would fling whatever it lands on.
    if (hasJumped && role == Kinematic)
        _solids.Remove(*collider._solid);
    _solids.Put(*collider._solid, collider._id, role, collider._layers, collider._reportsContacts,
                role == Dynamic && IsWalker(*body, now));
}

bool PhysicsWorld::IsWalker(const RigidBody& body, const Volume& volume) {
    // Within a few degrees of upright, its ends lie off the axis by a small part of its radius.
    constexpr float UprightCosine = 0.999f;
    return body._moves == Vec3(1, 0, 1) && body._turns == Vec3(0) && volume.core == Volume::Core::Segment &&
           (volume.halfSize.y == 0 || std::abs((volume.rotation * Axis::Up).y) >= UprightCosine);
}

void PhysicsWorld::Admit(Collider& collider) {
    if (collider._body && collider._body->_shape == &collider)
        collider._body->_shape = nullptr;
    RigidBody* body = collider.Body();
    Mount(collider, body && body->IsRunning() ? body : nullptr);
    collider._reportsContacts = std::ranges::any_of(
        collider.Object().Components(), [](const Component* component) { return component->Type().hearsCollisions; });
}

void PhysicsWorld::Refit(Collider& collider) {
    const Volume& volume = collider.WorldVolume();
    if (!std::exchange(collider._isSolidStale, false) && !(collider._solid && collider._solid->WasLaunched()))
        return;
    if (!collider._solid)
        collider._solid = std::make_unique<Solid>();
    Solid& solid = *collider._solid;
    solid.SetFriction(collider.friction);
    if (const TriangleMesh* mesh = collider.Triangles()) {
        _solids.Remove(solid);
        solid.Fit(*mesh, glm::translate(collider.Object().WorldMatrix(), collider.center));
    } else {
        solid.Fit(volume);
    }
}

Solid* PhysicsWorld::Launch(RigidBody& body) {
    Solid* launched = nullptr;
    if (body.isKinematic)
        body.Halt();
    else if (const Motion motion = body.Accelerate(_gravity, Time::FixedStep); body._shape)
        (launched = body._shape->_solid.get())->Launch(motion);
    body._girth = 0;
    return launched;
}

void PhysicsWorld::Land(RigidBody& body, Solid* solid) {
    body._travel = std::exchange(body._pendingTravel, {});
    if (body.isKinematic) {
        if (glm::length(body._travel) > LongestSweep)
            body._travel = {};
        return;
    }

    Vec3 pivot, travel;
    if (solid) {
        // Fitted to the shape's volume at the step's start, and so where it stood then.
        pivot = solid->FittedVolume().center;
        travel = solid->Center() - pivot;
        body._velocity = solid->Velocity();
        body._spin = solid->Spin();
    } else {
        pivot = body.Position();
        travel = body._velocity * Time::FixedStep;
    }
    const float rate = glm::length(body._spin);
    body.Displace(travel, rate > 0 ? AngleAxis(glm::degrees(rate * Time::FixedStep), body._spin) : Quat(), pivot);
}

void PhysicsWorld::TrackTriggers() {
    _participants.clear();
    WalkColliders([this](Collider& collider) {
        collider._sweep.to = collider.WorldVolume();
        if (!collider.Triangles())
            _participants.push_back({collider._id, collider._body, collider._layers, collider.isTrigger,
                                     collider._isSweepWhole && !collider._isNew, &collider._sweep});
    });
    _triggers.Step(_participants);
}

template <class Tell>
void PhysicsWorld::TellBoth(ColliderId first, ColliderId second, Tell tell) {
    Collider *a = Find(first), *b = Find(second);
    if (!a || !b)
        return;
    // A handler may put either back into its pool, and even take it out again.
    const auto areBothThere = [&] { return a->IsRunning() && a->_id == first && b->IsRunning() && b->_id == second; };
    for (const auto& [told, other] : {std::pair(a, b), std::pair(b, a)})
        for (size_t i = 0; i < told->Object().Components().size() && areBothThere(); ++i)
            if (told->Object().MayHearCollisions(i))
                if (Component& component = *told->Object().Components()[i];
                    component.Type().hearsCollisions && component.IsRunning())
                    Guarded([&] { tell(component, *other, told == a); });
}

void PhysicsWorld::Dispatch() {
    for (const auto& [visitor, trigger] : _triggers.Left())
        Exit(visitor, trigger);
    for (const auto& [visitor, trigger] : _triggers.Entered())
        Enter(visitor, trigger);
    for (const auto& [visitor, trigger] : _triggers.PassedThrough())
        Exit(visitor, trigger);

    for (const SolidWorld::Contact& contact : _solids.NewContacts())
        TellBoth(contact.a, contact.b, [&](Component& component, Collider& other, bool isFirst) {
            component.HandleCollisionEnter({other, contact.point, isFirst ? contact.normal : -contact.normal});
        });
}

namespace {

/// The first of a collider's company takes room for as many as a crowd bunched on one trigger, so that a new peak of
/// company in the middle of play takes no memory.
template <class Company>
void Join(std::vector<Company>& company, Company other) {
    constexpr size_t UsualCompany = 32;
    if (company.capacity() < UsualCompany)
        company.reserve(UsualCompany);
    company.push_back(other);
}

} // namespace

void PhysicsWorld::Befriend(Collider& told, Collider& other) {
    Join(told._inside, {&other, other._tag, static_cast<uint32_t>(other._heardBy.size())});
    Join(other._heardBy, {&told, static_cast<uint32_t>(told._inside.size() - 1)});
    if (told._counted >= 0 && other._tag == told._countedTag)
        ++told._counted;
}

std::optional<uint32_t> PhysicsWorld::PlaceOf(const Collider& told, const Collider& other) {
    // A walker is inside a few triggers, while a trigger in a crowd's lane holds hundreds: each is looked for from the
    // walker's side.
    if (told._inside.size() <= other._heardBy.size() - other._heardByGaps) {
        const auto company = std::ranges::find(told._inside, &other, &Collider::Company::collider);
        if (company != told._inside.end())
            return static_cast<uint32_t>(company - told._inside.begin());
    } else {
        const auto hearer = std::ranges::find(other._heardBy, &told, &Collider::Hearer::collider);
        if (hearer != other._heardBy.end())
            return hearer->company;
    }
    return {};
}

Collider::Company PhysicsWorld::Drop(Collider& told, uint32_t company) {
    const Collider::Company gone = told._inside[company];
    // The last count follows the company, so that a trigger in a crowd's path is not counted again at each step.
    if (told._counted >= 0 && gone.tag == told._countedTag)
        --told._counted;
    if (company + 1 < told._inside.size()) {
        const Collider::Company& moved = told._inside[company] = told._inside.back();
        moved.collider->_heardBy[moved.heard].company = company;
    }
    told._inside.pop_back();
    return gone;
}

void PhysicsWorld::Forget(Collider& told, uint32_t company) {
    const Collider::Company gone = Drop(told, company);
    Unhear(*gone.collider, gone.heard);
}

void PhysicsWorld::Unhear(Collider& collider, uint32_t heard) {
    // Gaps are stepped over until they are more than these and half the list, so that each closing is paid for by
    // the exits that made its gaps.
    constexpr uint32_t FewGaps = 16;
    std::vector<Collider::Hearer>& hearers = collider._heardBy;
    hearers[heard].collider = nullptr;
    ++collider._heardByGaps;
    while (!hearers.empty() && !hearers.back().collider) {
        hearers.pop_back();
        --collider._heardByGaps;
    }
    if (collider._heardByGaps <= FewGaps || 2 * collider._heardByGaps <= hearers.size())
        return;
    // In place and in order, telling each that is moved where it now stands.
    uint32_t kept = 0;
    for (const Collider::Hearer& hearer : hearers)
        if (hearer.collider) {
            hearer.collider->_inside[hearer.company].heard = kept;
            hearers[kept++] = hearer;
        }
    hearers.resize(kept);
    collider._heardByGaps = 0;
}

void PhysicsWorld::Enter(ColliderId visitor, ColliderId trigger) {
    Collider *a = Find(visitor), *b = Find(trigger);
    for (const auto& [told, other] : {std::pair(a, b), std::pair(b, a)}) {
        // A handler may put either back into its pool, and even take it out again.
        if (!a || !b || Find(visitor) != a || Find(trigger) != b)
            return;
        Befriend(*told, *other);
        Tell(*told, *other, true);
    }
}

void PhysicsWorld::Exit(ColliderId visitor, ColliderId trigger) {
    Collider *a = Find(visitor), *b = Find(trigger);
    if (!a || !b)
        return;
    for (const auto& [told, other] : {std::pair(a, b), std::pair(b, a)})
        if (Find(visitor) == a && Find(trigger) == b)
            if (const std::optional<uint32_t> company = PlaceOf(*told, *other)) {
                Forget(*told, *company);
                Tell(*told, *other, false);
            }
}

void PhysicsWorld::Depart(Collider& collider) {
    for (const Collider::Company& company : collider._inside)
        Unhear(*company.collider, company.heard);
    collider._inside.clear();
    collider._counted = -1;
    // Read afresh each time, as those who hear may make others leave.
    for (std::vector<Collider::Hearer>& hearers = collider._heardBy; !hearers.empty();) {
        const Collider::Hearer last = hearers.back();
        hearers.pop_back();
        if (!last.collider) {
            --collider._heardByGaps;
            continue;
        }
        Drop(*last.collider, last.company);
        Tell(*last.collider, collider, false);
    }
}

void PhysicsWorld::Tell(Collider& told, Collider& other, bool isEnter) {
    const ColliderId toldId = told._id, otherId = other._id;
    const bool isLeaving = !other.IsRunning();
    const auto areThere = [&] {
        return told.IsRunning() && told._id == toldId && (isLeaving || (other.IsRunning() && other._id == otherId));
    };
    for (size_t i = 0; i < told.Object().Components().size() && areThere(); ++i)
        if (told.Object().MayHearTriggers(i))
            if (Component& component = *told.Object().Components()[i];
                component.Type().hearsTriggers && component.IsRunning())
                Guarded([&] { isEnter ? component.HandleTriggerEnter(other) : component.HandleTriggerExit(other); });
}

void PhysicsWorld::Interpolate() {
    const float behind = 1 - Time::StepFraction();
    for (RigidBody* body : _bodies)
        if (body)
            body->Object().SetRenderOffset(body->interpolate ? -body->_travel * behind : Vec3());
}

Collider* PhysicsWorld::Find(ColliderId id) const {
    const auto entry = std::ranges::lower_bound(_colliders, id, {}, &Entry::id);
    return entry != _colliders.end() && entry->id == id ? entry->collider : nullptr;
}

LayerFilter PhysicsWorld::FilterOf(const Collider& collider) const {
    const uint32_t own = collider.Object().Layer().bits;
    return {own, own != 0 ? _meets[std::countr_zero(own)] : 0};
}

} // namespace Velkor
