/*
 * Keeps the tree of objects and tells components about changes to it. An object is born held and
 * takes part once Release lets it go; from then on its activity follows from its own switch and
 * its parent's state. Flags and links are changed first and hooks called after, so that a hook
 * sees a consistent tree. Since hooks may add, move or switch things, the loops that call them go
 * by index and read the size again at each step.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/Strings.h"
#include "Engine/Scene/SceneGraph.h"

namespace Velkor {
namespace {

/// Misses no component even when a hook reorders or moves objects, at the price of visiting some again.
void VisitAtLeastOnce(const SceneObject& object, const auto& visit) {
    for (size_t i = 0; i < object.Components().size(); ++i)
        visit(*object.Components()[i]);
    for (size_t i = 0; i < object.Children().size();) {
        const SceneObject* child = object.Children()[i];
        VisitAtLeastOnce(*child, visit);
        // When the child is no longer at its place, the walk starts over: if B of A, B, C moves to
        // the end, index 1 holds C, and A is visited again. The visitor must therefore bear
        // repeated calls, as the "if due" ones do.
        i = i < object.Children().size() && object.Children()[i] == child ? i + 1 : 0;
    }
}

} // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent) : _name(std::move(name)) {
    ++Census::objects;
    if (parent)
        PutUnder(*parent);
}

SceneObject::~SceneObject() {
    --Census::objects;
    // From the leaves up, and a container after the components that it served.
    for (; !_children.empty(); _children.pop_back())
        delete _children.back();
    for (; !_components.empty(); _components.pop_back())
        delete _components.back();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name), parent ? parent : &Runtime::Get<SceneGraph>().DefaultParent());
    object->Release();
    return *object;
}

// The parent's components hear of the new child here and not in PutUnder, so they meet it with its
// activity already settled.
void SceneObject::Release() {
    _isHeld = false;
    RefreshActivity();
    if (_parent)
        _parent->NotifyChildrenChanged();
}

void SceneObject::Destroy() {
    // The exchange lets a second call do nothing, so an object is queued once.
    if (!std::exchange(_isDoomed, true))
        Runtime::Get<SceneGraph>().DestroyLater(*this);
}

void SceneObject::DestroyChildren() {
    for (size_t i = 0; i < _children.size(); ++i) {
        _children[i]->Destroy();
        _children[i]->SetActive(false);
    }
}

// The topmost object is left out: Door under Level under World gives "Level/Door", and Level alone
// gives "Level".
std::string SceneObject::Path() const {
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetTag(std::string tag) {
    if (tag == _tag)
        return;
    _tag = std::move(tag);
    for (size_t i = 0; i < _components.size(); ++i)
        Guarded([&] { _components[i]->HandleTagChanged(); });
}

void SceneObject::SetLayer(LayerMask layer) {
    if (layer == _layer)
        return;
    _layer = layer;
    for (size_t i = 0; i < _components.size(); ++i)
        Guarded([&] { _components[i]->HandleLayerChanged(); });
}

void SceneObject::SetActive(bool active) {
    if (active == std::exchange(_isActive, active))
        return;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The flags of the whole subtree are settled before the first hook runs. Creation is then a
    // pass of its own, so that components are created throughout the tree before enabling begins.
    if (!RefreshActivityFlags())
        return;
    // A hook may switch things again, so each component looks at how they stand when its turn comes.
    if (_isActiveInHierarchy)
        VisitAtLeastOnce(*this, [](Component& component) { component.CreateIfDue(); });
    VisitAtLeastOnce(*this, [](Component& component) { component.EnableOrDisableIfDue(); });
}

bool SceneObject::RefreshActivityFlags() {
    const bool active = _isActive && !_isHeld && (!_parent || _parent->_isActiveInHierarchy);
    // Without a change here nothing below can change either, so the subtree is not walked and no
    // hook is called.
    if (active == std::exchange(_isActiveInHierarchy, active))
        return false;
    for (SceneObject* child : _children)
        child->RefreshActivityFlags();
    return true;
}

void SceneObject::SetParent(SceneObject* parent, bool keepsWorldPlace) {
    if (!parent)
        parent = &Runtime::Get<SceneGraph>().DefaultParent();
    if (parent == _parent)
        return;
    // Checked before anything is touched, so a refused move leaves the tree as it was. Without it
    // the object would become its own ancestor, and walks up the parents would not end.
    if (parent->IsWithin(*this))
        throw std::logic_error(fmt::format("{} cannot be put under itself", Path()));

    // Has to be read while the old parent still counts, since the world place depends on it.
    const WorldState before = World();
    Detach();
    PutUnder(*parent);
    for (size_t i = 0; i < _components.size(); ++i)
        Guarded([&] { _components[i]->HandleParentChanged(); });
    if (keepsWorldPlace) {
        SetPositionAndRotation(before.matrix[3], before.rotation);
        // The local scale is the old world scale divided by the new parent's: 6 under a parent of
        // 2 becomes 3. If the parent is flat on some axis the division has no answer, and the
        // local scale stays as it is.
        if (const Vec3 outer = parent->WorldScale(); outer.x != 0 && outer.y != 0 && outer.z != 0)
            SetLocalScale(before.scale / outer);
    }
    // Comes after the placing, so that components enabled or disabled by the move already see the
    // final place.
    RefreshActivity();
    parent->NotifyChildrenChanged();
}

void SceneObject::PutUnder(SceneObject& parent) {
    _parent = &parent;
    parent._children.push_back(this);
    Invalidate();
}

void SceneObject::Detach() {
    if (SceneObject* parent = std::exchange(_parent, nullptr)) {
        std::erase(parent->_children, this);
        parent->NotifyChildrenChanged();
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    std::vector<SceneObject*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // The object has been erased by now, so the index counts among the others: with three others,
    // 9 is clamped to 3 and puts it last, while -1 puts it first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    _parent->NotifyChildrenChanged();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // The list grows as it is walked, level by level, which is why the nearest match comes first.
    std::vector<SceneObject*> breadthFirst = _children;
    for (size_t i = 0; i < breadthFirst.size(); ++i) {
        SceneObject* candidate = breadthFirst[i];
        // A name that matches is not enough when more of the path follows: if the first "panel"
        // has no "title" below it, the search goes on to the next "panel". The rest may lie at any
        // depth below the match.
        if (candidate->_name == name)
            if (SceneObject* found = slash == path.npos ? candidate : candidate->Find(path.substr(slash + 1)))
                return found;
        breadthFirst.insert(breadthFirst.end(), candidate->_children.begin(), candidate->_children.end());
    }
    return nullptr;
}

// Only creates and lists the component; loading, injection and the other hooks are left to the
// caller.
Component& SceneObject::Attach(const ComponentType& type, bool atFront) {
    Component* component = type.create();
    component->_object = this;
    component->_type = &type;
    component->_hooks = static_cast<uint8_t>(type.hooks);
    _components.insert(atFront ? _components.begin() : _components.end(), component);
    RecountHearers();
    return *component;
}

// Bit i stands for the component at index i, so an insertion at the front or a removal shifts the
// meaning of the bits and calls for a new count.
void SceneObject::RecountHearers() {
    _hearsTriggers = _hearsCollisions = 0;
    for (size_t i = 0; i < std::min(_components.size(), HearerBits); ++i) {
        const ComponentType& type = _components[i]->Type();
        _hearsTriggers |= static_cast<uint64_t>(type.hearsTriggers) << i;
        _hearsCollisions |= static_cast<uint64_t>(type.hearsCollisions) << i;
    }
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    const auto isCompanion = [&](const Component* other) { return type.companion->isBaseOf(*other); };
    // The companion goes through all its own steps first, so it is already present when this
    // component's HandleLoaded runs. One derived from the companion type counts as well.
    if (type.companion && std::ranges::none_of(_components, isCompanion))
        AddComponent(*type.companion);

    Component& component = Attach(type);
    // The order matters: HandleLoaded runs before injection, HandleInjected after it, and creation
    // and enabling come last, when the injected services can be used.
    component.HandleLoaded();
    component.InjectFrom(GetContainer());
    component.HandleInjected();
    component.CreateIfDue();
    component.EnableOrDisableIfDue();
    return component;
}

Container& SceneObject::GetContainer() const {
    // The search includes this object itself, so one with a container of its own gets that one.
    // The world's container serves an object that has no context on its way up.
    Context* context = GetComponentInParents<Context>();
    return context ? context->GetContainer() : Runtime::Get<SceneGraph>().World().GetContainer();
}

void SceneObject::NotifyChildrenChanged() {
    for (size_t i = 0; i < _components.size(); ++i)
        if (_components[i]->_isRunning)
            Guarded([&] { _components[i]->HandleChildrenChanged(); });
}

void SceneObject::ThrowMissing(TypeId type) const {
    throw std::logic_error(fmt::format("There is no {} on {}", type->name, Path()));
}

} // namespace Velkor
