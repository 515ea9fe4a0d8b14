/*
 * Picks the binding for a type, makes its instance on first use and runs the services through
 * their life. Find and FindAll choose among the bindings and leave the making to InstanceAs, which
 * may come back here for what the new instance depends on. Build, Initialize, RunHook and Dispose
 * check or move _stage, so a call at the wrong stage does nothing.
 */
#include "Engine/Inject/Container.h"

namespace Velkor {
namespace {

const Binding::Contract* FindContract(const Binding& binding, TypeId type) {
    for (const Binding::Contract& contract : binding.interfaces)
        if (contract.type == type)
            return &contract;
    return nullptr;
}

bool Serves(const Binding& binding, TypeId type, const Consumer& consumer) {
    return (binding.type.type == type || FindContract(binding, type)) &&
           (!binding.accepts || binding.accepts(consumer));
}

// A decorator is 2, a binding limited by OnlyInto is 1 and a plain one is 0.
int Precedence(const Binding& binding) {
    return binding.isDecorator ? 2 : binding.accepts != nullptr;
}

// For the bindings in _services alone: hasLifecycle is set only for types derived from Service, so
// the cast down holds.
Service& ServiceOf(const Binding& binding) {
    return *static_cast<Service*>(binding.instance.owner);
}

} // namespace

Container::Container(Container* parent) : _parent(parent), _signalBus(parent ? &parent->_signalBus : nullptr) {
    if (!parent)
        return;
    for (const auto& binding : parent->_bindings) {
        if (!binding->isCopiedIntoChildren)
            continue;
        // The copy starts without an instance, so the child makes its own. One bound with
        // BindInstance has nothing to make it again, and keeps the borrowed pointer. The flag is
        // cleared because the parent may be in the middle of making the original.
        Binding& copy = Add({}) = *binding;
        copy.isBeingMade = false;
        if (copy.construct || copy.method)
            copy.instance = {};
    }
}

// Services are disposed while all of them still exist, then retired, then deleted newest first. If
// A needs B, B was finished first, so A goes before it.
Container::~Container() {
    Dispose();
    RetireServices();
    for (; !_made.empty(); _made.pop_back())
        _made.back()->destroy(_made.back()->instance.pointer);
}

// Each binding has its own allocation, because BindingOptions, _made and _services hold on to its
// address while the vector grows.
Binding& Container::Add(Consumer type) {
    return *_bindings.emplace_back(std::make_unique<Binding>(Binding{.type = type}));
}

Binding& Container::BindInstance(TypeId type, Instance instance) {
    Binding& binding = Add({type});
    binding.instance = instance;
    return binding;
}

Instance Container::Find(TypeId type, std::string_view id, const Consumer& consumer) {
    if (type == TypeOf<Container>)
        return Instance::Of(this);
    if (type == TypeOf<SignalBus>)
        return Instance::Of(&_signalBus);

    Binding* best = nullptr;
    bool isPastAsker = false;
    for (const auto& binding : _bindings) {
        if (!Serves(*binding, type, consumer) || binding->id != id)
            continue;
        // A decorator that is being made is asking for what it wraps, which is never a later decorator.
        isPastAsker |= binding->isDecorator && binding->isBeingMade;
        // With a plain P and then decorators D1 and D2, a request gets D2. While D2 is being made
        // it gets D1, and while D1 is being made both are passed over and it gets P. The ">=" lets
        // the later of two equals win.
        if (!(isPastAsker && binding->isDecorator) && (!best || Precedence(*binding) >= Precedence(*best)))
            best = binding.get();
    }
    if (best)
        return InstanceAs(type, *best);
    return _parent ? _parent->Find(type, id, consumer) : Instance();
}

std::vector<Instance> Container::FindAll(TypeId type, const Consumer& consumer, bool isLocal) {
    std::vector<Instance> all;
    // Goes by index, since making an instance can run code that binds more here, which would spoil
    // an iterator. Decorators are left out and ids are not looked at.
    for (Container* container = this; container; container = isLocal ? nullptr : container->Parent())
        for (size_t i = 0; i < container->_bindings.size(); ++i)
            if (Binding& binding = *container->_bindings[i]; !binding.isDecorator && Serves(binding, type, consumer))
                all.push_back(container->InstanceAs(type, binding));
    std::erase_if(all, [](const Instance& found) { return !found.pointer; });
    return all;
}

Instance Container::InstanceAs(TypeId type, Binding& binding) {
    if (!binding.instance.pointer) {
        // Coming in again while the flag is set means that the instance needs itself. A failure
        // clears the flag, so that a later request tries again and is not taken for a cycle.
        if (std::exchange(binding.isBeingMade, true))
            Injection::Fail("Cyclic binding", binding.type.type);
        try {
            const Injection injection(*this, binding.type, binding.arguments);
            binding.instance = binding.construct ? binding.construct() : binding.method(*this);
        } catch (...) {
            binding.isBeingMade = false;
            throw;
        }
        binding.isBeingMade = false;
        if (binding.destroy)
            _made.push_back(&binding);
    }
    // An interface's address can differ from the object's own where there are several bases, so
    // the contract's cast has to make the change.
    const Binding::Contract* contract = FindContract(binding, type);
    // What the container has made stays in memory until it ends itself, but a borrowed view can go at any time.
    if (!binding.destroy && binding.instance.HasEnded())
        return {};
    return {contract ? contract->cast(binding.instance.pointer) : binding.instance.pointer, binding.instance.owner};
}

void Container::Build() {
    if (_stage != Stage::Binding)
        return;
    // Set before anything is made, so that a call to Build from a constructor returns at once.
    _stage = Stage::Built;
    for (size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        if (binding.isEager || binding.hasLifecycle)
            InstanceAs(binding.type.type, binding);
        // upper_bound puts equal orders behind each other: orders 0, 5, 0 end up as first, third,
        // second.
        if (binding.hasLifecycle)
            _services.insert(std::ranges::upper_bound(_services, binding.order, {}, &Binding::order), &binding);
        _hooks |= binding.hooks;
    }
    // Waits for the sorted list, so that each hook's services are added in execution order. Bit n
    // of the hooks stands for hook n.
    for (const Binding* binding : _services)
        for (size_t hook = 0; hook < _ticking.size(); ++hook)
            if (binding->hooks & 1u << hook)
                _ticking[hook].Add(ServiceOf(*binding));
}

void Container::Initialize() {
    Build();
    if (_stage != Stage::Built)
        return;
    // By now this container is built, so a waiting child has its eager services but has not
    // initialised them. The parent calls Initialize again when it is running.
    if (_parent && _parent->_stage < Stage::Initializing) {
        _parent->_waitingChildren.emplace_back(this);
        return;
    }
    _stage = Stage::Initializing;
    for (const Binding* binding : _services)
        Guarded([&] { ServiceOf(*binding).Initialize(); });
    _stage = Stage::Running;
    // The list is emptied before the walk, so a child that joins meanwhile cannot disturb it. The
    // references are checked because a child may have gone while it waited.
    for (const Ref<Container>& child : std::exchange(_waitingChildren, {}))
        if (child)
            child->Initialize();
}

void Container::RunHook(Ticking::Hook hook) {
    if (_stage != Stage::Running || !_ticking[hook].first)
        return;
    _ticking[hook].first->RunHook(hook);
    for (Service* service : _ticking[hook].more)
        service->RunHook(hook);
}

void Container::Dispose() {
    // The exchange makes a second call do nothing. Services are disposed in reverse order, and
    // only if the container got as far as running.
    if (std::exchange(_stage, Stage::Disposed) == Stage::Running)
        for (size_t i = _services.size(); i-- > 0;)
            Guarded([&] { ServiceOf(*_services[i]).Dispose(); });
}

void Container::RetireServices() {
    for (const Binding* binding : _made)
        if (binding->instance.owner)
            binding->instance.owner->Retire();
    _signalBus.Retire();
}

} // namespace Velkor
