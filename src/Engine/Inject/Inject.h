#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Inject/Service.h"

namespace Velkor {

class Container;

/// Something that a container can hand out.
struct Instance {
    void* pointer = nullptr;
    Owner* owner = nullptr;
    /// Tells, without touching it, whether the owner is still there.
    OwnerId life = owner ? owner->Id() : OwnerId();

    bool HasEnded() const { return life != OwnerId() && !life.IsAlive(); }

    template <class T>
    static Instance Of(T* target) {
        auto* plain = const_cast<std::remove_const_t<T>*>(target);
        if constexpr (std::derived_from<T, Owner>)
            return {plain, plain};
        else if constexpr (std::is_polymorphic_v<T>)
            return {plain, dynamic_cast<Owner*>(plain)};
        else
            return {plain, nullptr};
    }
};

/// A value given to one binding alone.
struct Argument {
    TypeId type;
    Instance instance;
    std::shared_ptr<void> storage;
    bool isTaken = false;

    /// A `Ref`, a pointer or an owner stands for its target; anything else is copied.
    template <class Given>
    static Argument Of(Given&& given) {
        using T = std::remove_cvref_t<Given>;
        if constexpr (std::is_convertible_v<Given, std::string_view> && !std::same_as<T, std::string>) {
            return Of(std::string(given));
        } else if constexpr (requires { given.Id().IsAlive(), given.Get(); }) {
            return Of(given.Get());
        } else if constexpr (std::is_pointer_v<T>) {
            return {TypeOf<std::remove_pointer_t<T>>, Instance::Of(given)};
        } else if constexpr (std::derived_from<T, Owner> || std::is_abstract_v<T>) {
            return Of(&given);
        } else {
            auto copy = std::make_shared<T>(std::forward<Given>(given));
            return {TypeOf<T>, {copy.get()}, copy};
        }
    }
};

/// Says, for as long as it lives, who is being built and from which container.
class Injection {
public:
    Injection(Container& container, Consumer consumer, std::span<Argument> arguments = {});
    Injection(const Injection&) = delete;
    Injection& operator=(const Injection&) = delete;
    ~Injection() { _current = _outer; }

    static Injection& Current();
    /// Throws, naming who needed what on the way here.
    [[noreturn]] static void Fail(std::string_view problem, TypeId type);

    Instance Resolve(TypeId type, std::string_view id, bool isRequired);
    std::vector<Instance> ResolveAll(TypeId type, bool isLocal);

    Container& container;
    const Consumer consumer;

private:
    static inline Injection* _current = nullptr;
    Injection* _outer;
    std::span<Argument> _arguments;
};

/// A dependency that is resolved when first used, for two services that need each other.
template <class T>
class Lazy {
public:
    Lazy(Container& container, Consumer consumer) : _container(&container), _consumer(consumer) {}

    T* operator->() const {
        if (!_target)
            _target = static_cast<T*>(Injection(*_container, _consumer).Resolve(TypeOf<T>, {}, true).pointer);
        return _target;
    }
    T& operator*() const { return *operator->(); }

private:
    Container* _container;
    Consumer _consumer;
    mutable T* _target = nullptr;
};

namespace Detail {

struct Request {
    std::string_view id;
    bool isLocal = false;
};

/// The forms in which a dependency can be asked for, besides a reference or a copy.
template <class T>
struct Form;

template <class T>
struct Form<T*> {
    static T* Resolve(Request request) {
        return static_cast<T*>(Injection::Current().Resolve(TypeOf<T>, request.id, false).pointer);
    }
};

template <class T>
struct Form<Ref<T>> {
    static Ref<T> Resolve(Request request) {
        const Instance found = Injection::Current().Resolve(TypeOf<T>, request.id, true);
        return {static_cast<T*>(found.pointer), found.owner};
    }
};

template <class T>
struct Form<std::vector<T*>> {
    static std::vector<T*> Resolve(Request request) {
        std::vector<T*> all;
        for (const Instance& found : Injection::Current().ResolveAll(TypeOf<T>, request.isLocal))
            all.push_back(static_cast<T*>(found.pointer));
        return all;
    }
};

template <class T>
struct Form<Lazy<T>> {
    static Lazy<T> Resolve(Request) { return {Injection::Current().container, Injection::Current().consumer}; }
};

template <class T>
concept HasForm = requires { &Form<std::remove_cv_t<T>>::Resolve; };

/// Becomes whatever it is assigned to, except `Excluded`.
template <class Excluded>
struct Dependency {
    Request request;

    template <class T>
        requires(!HasForm<T> && !std::same_as<std::remove_cv_t<T>, Excluded>)
    operator T&() const {
        return *static_cast<T*>(Injection::Current().Resolve(TypeOf<T>, request.id, true).pointer);
    }

    template <HasForm T>
    operator T() const {
        return Form<std::remove_cv_t<T>>::Resolve(request);
    }
};

/// Calls the constructor with the fewest parameters, resolving each by its type, from left to right.
template <class T, class... Dependencies>
T* Construct() {
    static_assert(sizeof...(Dependencies) < 24, "Abstract, or without a public constructor that can be injected");
    if constexpr (sizeof...(Dependencies) == 0 && std::is_default_constructible_v<T>)
        return new T();
    else if constexpr (std::is_constructible_v<T, Dependencies...>)
        return new T{Dependencies{}...};
    else if constexpr (sizeof...(Dependencies) < 24)
        return Construct<T, Dependencies..., Dependency<T>>();
}

} // namespace Detail

/// Initialises a member of something that a container makes. The member's type says what it gets:
///
///     ISceneLoader& _sceneLoader = Inject();        required
///     IAdTimerManager* _adTimers = Inject();        null when not bound
///     Ref<StageInfoView> _view = Inject();          a component
///     const Settings& _settings = Inject();         given by `With`, or bound
///     std::vector<ITrigger*> _all = Inject();       every binding, this container's and then its parents'
///     Lazy<Spawner> _spawner = Inject();            resolved on first use
inline Detail::Dependency<void> Inject(std::string_view id = {}) {
    return {{id}};
}

/// For a list without the parents' bindings.
inline Detail::Dependency<void> InjectLocal() {
    return {{.isLocal = true}};
}

} // namespace Velkor
