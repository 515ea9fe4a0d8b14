#pragma once

#include "Engine/Core/Prefetch.h"
#include "Engine/Inject/Binding.h"
#include "Engine/Inject/SignalBus.h"

namespace Velkor {

/// Makes, wires and runs the services of the project, a scene or one object. Every binding is a single instance,
/// made on first use. What is not bound here is looked for in the parent; of two bindings here, the later wins.
/// `Container` and `SignalBus` themselves can always be injected.
class Container : public Owner {
public:
    explicit Container(Container* parent = nullptr);
    ~Container() override;

    /// `T` gets its dependencies through `Inject()` or through its constructor's parameters.
    template <class T>
    BindingOptions<T> Bind() {
        Binding& binding = AddOwned<T>();
        binding.construct = [] { return Instance::Of(Detail::Construct<T>()); };
        return BindingOptions<T>(binding);
    }

    /// Something that outlives the container. Its hooks are not run.
    template <class T>
    BindingOptions<T> BindInstance(T& instance) {
        return BindingOptions<T>(BindInstance(TypeOf<T>, Instance::Of(&instance)));
    }
    Binding& BindInstance(TypeId type, Instance instance);

    template <class T>
    BindingOptions<T> BindInstance(Ref<T>& instance) {
        return BindInstance(*instance);
    }

    template <class T>
    BindingOptions<T> BindInstance(const Ref<T>& instance) {
        return BindInstance(*instance);
    }

    /// A copy of settings, or of a scene's parameters.
    template <class T>
    auto BindValue(T value) {
        return BindMethod([value = std::make_shared<T>(std::move(value))](Container&) -> T& { return *value; });
    }

    /// `method(container)` returns a reference to something that lives on, or a value for the container to keep.
    template <class Method>
    auto BindMethod(Method method) {
        using Result = std::invoke_result_t<Method&, Container&>;
        using T = std::remove_cvref_t<Result>;
        if constexpr (std::is_reference_v<Result>) {
            Binding& binding = Add({TypeOf<T>});
            binding.method = [method](Container& container) { return Instance::Of(&method(container)); };
            return BindingOptions<T>(binding);
        } else {
            Binding& binding = AddOwned<T>();
            binding.method = [method](Container& container) { return Instance::Of(new T(method(container))); };
            return BindingOptions<T>(binding);
        }
    }

    /// Whoever asks for `Interface` gets the decorator, which gets what was there before.
    template <class Interface, class Decorator>
    BindingOptions<Decorator> Decorate() {
        BindingOptions<Decorator> options = Bind<Decorator>().template As<Interface>();
        _bindings.back()->isDecorator = true;
        return options;
    }

    template <class... Signals>
    void DeclareSignals() {
        _signalBus.Declare<Signals...>();
    }

    /// Throws when it is not bound.
    template <class T>
    T& Resolve(std::string_view id = {}) {
        return *static_cast<T*>(Injection(*this, {}).Resolve(TypeOf<T>, id, true).pointer);
    }

    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return static_cast<T*>(Find(TypeOf<T>, id, {}).pointer);
    }

    template <class T>
    std::vector<T*> ResolveAll() {
        const Injection injection(*this, {});
        return Inject();
    }

    /// A new instance that is the caller's, with `given` as for `With`. Its hooks are not run. It must keep what is
    /// given by value, since that is gone after the call.
    template <class T, class... Given>
    std::unique_ptr<T> Create(Given&&... given) {
        std::array<Argument, sizeof...(Given)> arguments{Argument::Of(std::forward<Given>(given))...};
        const Injection injection(*this, Consumer::Of<T>(), arguments);
        return std::unique_ptr<T>(Detail::Construct<T>());
    }

    Container* Parent() const { return _parent.Get(); }

    // The life of a container, which its scene or object drives.

    /// Makes what is eager or has hooks.
    void Build();
    /// Builds if need be. A child whose parent has not begun initialising waits until the parent is done.
    void Initialize();
    unsigned Hooks() const { return _hooks; }
    void RunHook(Ticking::Hook hook);
    /// Asks ahead for the first service that a hook would run, as a walk over many containers does.
    void PrefetchTicking(Ticking::Hook hook) const {
        if (Service* first = _ticking[hook].first)
            Prefetch(first, 2 * 64);
    }
    /// Asks for what the first service that a hook runs will reach, once that service is at hand.
    void PrefetchReach(Ticking::Hook hook) const {
        if (const Service* first = _ticking[hook].first)
            first->PrefetchReach(hook);
    }
    void Dispose();
    /// Retires every service, so that none hears of the others being deleted.
    void RetireServices();
    /// Each owner that it has made so far.
    template <class Visit>
    void ForEachMade(Visit visit) const {
        for (const Binding* binding : _made)
            if (binding->instance.owner)
                visit(*binding->instance.owner);
    }

private:
    friend Injection;
    enum class Stage { Binding, Built, Initializing, Running, Disposed };

    template <class T>
    Binding& AddOwned() {
        Binding& binding = Add(Consumer::Of<T>());
        binding.destroy = [](void* instance) { delete static_cast<T*>(instance); };
        if constexpr (std::derived_from<T, Service>) {
            binding.hooks = Ticking::HooksOf<T>();
            binding.hasLifecycle = Service::HasLifecycle<T>();
        }
        return binding;
    }

    Binding& Add(Consumer type);
    Instance Find(TypeId type, std::string_view id, const Consumer& consumer);
    std::vector<Instance> FindAll(TypeId type, const Consumer& consumer, bool isLocal);
    Instance InstanceAs(TypeId type, Binding& binding);

    /// The services that override one hook, in execution order. The first is held in the container itself, so that
    /// a walk which has the container at hand reaches it with no further miss: most objects have one that ticks.
    struct TickList {
        Service* first = nullptr;
        std::vector<Service*> more;

        void Add(Service& service) {
            if (first)
                more.push_back(&service);
            else
                first = &service;
        }
    };

    // Ahead of the rest, as what a hook reads first.
    Stage _stage = Stage::Binding;
    std::array<TickList, Ticking::HookCount> _ticking;
    Ref<Container> _parent;
    SignalBus _signalBus;
    std::vector<std::unique_ptr<Binding>> _bindings;
    /// In the order in which they were finished, so each comes after what it depends on.
    std::vector<Binding*> _made;
    /// Those with hooks, in execution order.
    std::vector<Binding*> _services;
    std::vector<Ref<Container>> _waitingChildren;
    unsigned _hooks = 0;
};

/// Makes things on demand, for code that should not know how:
/// `container.BindMethod([](Container& c) { return Enemy::Factory([&c](const Config& config) -> Enemy& {...}); })`.
template <class Product, class... Args>
class Factory {
public:
    explicit Factory(std::function<Product(Args...)> create) : _create(std::move(create)) {}

    Product Create(Args... args) const { return _create(std::forward<Args>(args)...); }

private:
    std::function<Product(Args...)> _create;
};

} // namespace Velkor
