#pragma once

#include "Engine/Core/Prefetch.h"
#include "Engine/Data/Resources.h"
#include "Engine/Data/Xml.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

class Collider;
class Component;
class SceneObject;
struct Collision;
struct ComponentType;

/// The child elements of a component's element that are neither objects nor components: shapes, clips, emitters.
struct Content {
    std::vector<XmlNode> nodes;

    /// What `make()` returns as a `std::shared_ptr<T>`, made once for all components with the same content.
    template <class T, class Make>
    std::shared_ptr<const T> Shared(Make make) const {
        if (_sharedType != TypeOf<T>) {
            _shared = Runtime::Get<Resources>().Cached(TypeOf<T>, Key(), make);
            _sharedType = TypeOf<T>;
        }
        return std::static_pointer_cast<const T>(_shared);
    }

private:
    std::string Key() const;

    mutable TypeId _sharedType = nullptr;
    mutable std::shared_ptr<const void> _shared;
};

namespace Detail {

struct InjectionSlot {
    InjectionSlot(Component* component, TypeId type, std::string_view id, bool isRequired);
    InjectionSlot(const InjectionSlot&) = delete;
    InjectionSlot& operator=(const InjectionSlot&) = delete;

    TypeId type;
    std::string_view id;
    bool isRequired;
    InjectionSlot* next;
    void* target = nullptr;
};

} // namespace Detail

/// A component's dependency, filled before `HandleInjected`: `Injected<IAudioService> _audioService{this};`
template <class T, bool IsRequired = true>
class Injected {
public:
    explicit Injected(Component* component, std::string_view id = {}) : _slot(component, TypeOf<T>, id, IsRequired) {}

    T* Get() const { return static_cast<T*>(_slot.target); }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get())
            ThrowNullReference(TypeOf<T>);
        return Get();
    }

private:
    Detail::InjectionSlot _slot;
};

template <class T>
using OptionallyInjected = Injected<T, false>;

/// Behaviour on a scene object. Its constructor does nothing but set defaults; the hooks come in the order below.
class Component : public Ticking {
public:
    SceneObject& Object() const { return *_object; }
    /// Asks ahead for its first six cache lines: what the engine reads of it, and the fields of its own that follow
    /// those of a base such as a model's.
    void PrefetchOwn() const { Prefetch(this, 6 * 64); }

    /// Its own switch, apart from its object's.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsRunning() const { return _isRunning; }

    /// Removes this component alone, at the end of the frame. It is disabled at once.
    void DestroyComponent();

    /// Null when the object has none. `T` may be an interface.
    template <class T>
    T* GetComponent() const {
        for (Component* sibling : Siblings())
            if (auto* found = dynamic_cast<T*>(sibling))
                return found;
        return nullptr;
    }

    const ComponentType& Type() const { return *_type; }

    /// Its fields and references are read, as are all others of the template. No service is there yet.
    virtual void HandleLoaded() {}
    /// Its `Injected` members are filled. This comes even on an inactive object.
    virtual void HandleInjected() {}
    /// Its object is active for the first time.
    virtual void HandleCreated() {}
    virtual void HandleEnabled() {}
    /// Once, before its first tick.
    virtual void HandleStarted() {}
    virtual void HandleDisabled() {}
    /// Only if it was created. Everything that goes with it is still there.
    virtual void HandleDestroyed() {}
    /// Its pooled object is taken out for another life, still inactive.
    virtual void HandleReused() {}

    virtual void HandleParentChanged() {}
    /// Its object's tag is another now.
    virtual void HandleTagChanged() {}
    /// Its object is on another layer now.
    virtual void HandleLayerChanged() {}
    virtual void HandleChildrenChanged() {}
    virtual void HandleTriggerEnter(Collider& /*other*/) {}
    virtual void HandleTriggerExit(Collider& /*other*/) {}
    virtual void HandleCollisionEnter(const Collision& /*collision*/) {}

    FIELDS()

protected:
    /// Replaces the per-frame hooks that its class overrides; only before it starts.
    void SetHooks(unsigned hooks) { _hooks = static_cast<uint8_t>(hooks); }
    /// Its fields as they stand, and back as they were, for a kind that puts back in each life what code changed.
    Json WriteFields();
    void ReadFields(const Json& fields);

private:
    friend class Instantiation;
    friend class SceneGraph;
    friend SceneObject;
    friend Detail::InjectionSlot;

    std::span<Component* const> Siblings() const;
    void InjectFrom(Container& container);
    void CreateIfDue();
    void EnableOrDisableIfDue();
    void NotifyDestroyed();

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    Detail::InjectionSlot* _injectionSlots = nullptr;
    std::array<int, HookCount> _tickIndices{-1, -1, -1};
    uint8_t _hooks = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDoomed = false;
};

/// A component that adds bindings to the container of its scene or template, in the order of the tree.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace Velkor
