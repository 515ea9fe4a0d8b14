#pragma once

#include "Engine/Core/Owner.h"
#include "Engine/Core/TypeId.h"

namespace Velkor {

[[noreturn]] void ThrowNullReference(TypeId type);

/// Refers to an object, a component or any other owner, and is null once that has ended.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target, &target) {}
    Ref(T* target) : Ref(target, target) {}

    /// For an interface, or anything else that lives exactly as long as `owner`.
    Ref(T* target, const Owner* owner) : _target(target), _id(owner ? owner->LifeId() : OwnerId()) {}

    /// For the engine's own books: it stays with its target through all the lives of a pooled object.
    static Ref Lasting(T& target) {
        Ref ref;
        ref._target = &target;
        ref._id = target.Id();
        return ref;
    }

    template <class Derived>
        requires std::is_convertible_v<Derived*, T*>
    Ref(const Ref<Derived>& other) : _target(other.Get()), _id(other.Id()) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    OwnerId Id() const { return _id; }
    explicit operator bool() const { return _id.IsAlive(); }

    /// Throws when null, which ends the running handler or task with a logged error.
    T* operator->() const {
        if (!_id.IsAlive())
            ThrowNullReference(TypeOf<T>);
        return _target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    OwnerId _id;
};

/// An authored reference that a template may leave empty.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

} // namespace Velkor
