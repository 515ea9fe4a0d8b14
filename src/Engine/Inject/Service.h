#pragma once

#include "Engine/Core/Owner.h"
#include "Engine/Core/TypeId.h"

namespace Velkor {

/// The per-frame hooks that services and components share. Only those that a class overrides are ever called.
class Ticking : public Owner {
public:
    enum Hook : uint8_t { FixedTickHook, TickHook, LateTickHook, HookCount };

    /// Before every physics step.
    virtual void FixedTick() {}
    virtual void Tick() {}
    /// After the frame's tasks, tweens and clips.
    virtual void LateTick() {}

    /// An exception is logged.
    void RunHook(Hook hook);
    /// Asks ahead for what `hook` will read beyond this one's own memory, as a walk over many comes near it.
    virtual void PrefetchReach(Hook /*hook*/) const {}

    /// A bit for each hook that `T` overrides. One that cannot be named here is private, and so overridden.
    template <class T>
    static constexpr unsigned HooksOf() {
        using Inherited = void (Ticking::*)();
        return !requires { requires std::same_as<decltype(&T::FixedTick), Inherited>; } << FixedTickHook | !requires {
            requires std::same_as<decltype(&T::Tick), Inherited>;
        } << TickHook | !requires { requires std::same_as<decltype(&T::LateTick), Inherited>; } << LateTickHook;
    }
};

/// The base of what a container makes and runs. One that overrides any hook is made when its container is built.
class Service : public Ticking {
public:
    /// After the scene's components are created, in execution order.
    virtual void Initialize() {}
    /// In reverse order, while everything is still there. Never needed just to unsubscribe.
    virtual void Dispose() {}

    template <class T>
    static constexpr bool HasLifecycle() {
        using Inherited = void (Service::*)();
        return HooksOf<T>() != 0 || !requires { requires std::same_as<decltype(&T::Initialize), Inherited>; } ||
               !requires { requires std::same_as<decltype(&T::Dispose), Inherited>; };
    }
};

/// A class that things are injected into.
struct Consumer {
    TypeId type = nullptr;
    void (*throwPointer)() = nullptr;

    template <class T>
    static constexpr Consumer Of() {
        return {TypeOf<T>, [] { throw static_cast<T*>(nullptr); }};
    }

    /// A catch clause is the language's only way to ask this of a class when there is no instance of it yet.
    template <class Base>
    static bool Is(const Consumer& consumer) {
        if (consumer.type == TypeOf<Base> || !consumer.throwPointer)
            return consumer.type == TypeOf<Base>;
        try {
            consumer.throwPointer();
        } catch (Base*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    }
};

} // namespace Velkor
