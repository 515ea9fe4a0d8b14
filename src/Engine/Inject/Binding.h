#pragma once

#include "Engine/Core/Recycled.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

/// How a container gets one instance, and under which types it hands it out.
struct Binding {
    struct Contract {
        TypeId type;
        void* (*cast)(void*);
    };

    Consumer type;
    Instance (*construct)() = nullptr;
    std::function<Instance(Container&)> method;
    /// Null when the instance belongs to someone else.
    void (*destroy)(void*) = nullptr;

    std::vector<Contract> interfaces;
    std::vector<Argument> arguments;
    std::string id;
    bool (*accepts)(const Consumer&) = nullptr;
    int order = 0;
    unsigned hooks = 0;
    bool hasLifecycle = false;
    bool isEager = false;
    bool isDecorator = false;
    bool isCopiedIntoChildren = false;

    Instance instance;
    bool isBeingMade = false;
};

/// The options of a binding, chained: `Bind<SceneLoader>().As<ISceneLoader>().Eager()`.
template <class T>
class BindingOptions {
public:
    explicit BindingOptions(Binding& binding) : _binding(binding) {}

    /// Also hands the one instance out under these types.
    template <class... Interfaces>
    BindingOptions& As() {
        (_binding.interfaces.push_back({TypeOf<Interfaces>, &Cast<Interfaces>}), ...);
        return *this;
    }

    /// Values for this binding alone, matched by exact type ahead of the container's.
    template <class... Given>
    BindingOptions& With(Given&&... given) {
        (_binding.arguments.push_back(Argument::Of(std::forward<Given>(given))), ...);
        return *this;
    }

    /// Found only by `Inject(id)`.
    BindingOptions& WithId(std::string id) { return Set(_binding.id, std::move(id)); }

    /// Made when the container is built, even if nobody asks for it.
    BindingOptions& Eager() { return Set(_binding.isEager, true); }

    /// Lower is initialised and ticked earlier; ties go in binding order.
    BindingOptions& Order(int order) { return Set(_binding.order, order); }

    /// Injected only into that class and those derived from it, ahead of any unconditional binding.
    template <class Target>
    BindingOptions& OnlyInto() {
        return Set(_binding.accepts, &Consumer::Is<Target>);
    }

    /// Every child container gets an instance of its own.
    BindingOptions& CopyIntoChildren() { return Set(_binding.isCopiedIntoChildren, true); }

private:
    template <class Interface>
    static void* Cast(void* instance) {
        Interface* cast = static_cast<T*>(instance);
        return cast;
    }

    BindingOptions& Set(auto& option, auto value) {
        option = std::move(value);
        return *this;
    }

    Binding& _binding;
};

} // namespace Velkor
