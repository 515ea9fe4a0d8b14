#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Task.h"

namespace Velkor {
namespace Detail {

/// A handler takes all the arguments or none, and may be a member function of its owner.
template <class Self, class Handler, class... Args>
void CallHandler(Self& owner, Handler& handler, const Args&... args) {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler&, const Args&...>)
            handler(args...);
        else
            handler();
    } else if constexpr (std::is_invocable_v<Handler, Self&, const Args&...>) {
        (owner.*handler)(args...);
    } else {
        (owner.*handler)();
    }
}

} // namespace Detail

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    /// Ends the subscriptions of that owner.
    void Unsubscribe(const Owner& owner) const;
    void UnsubscribeAll() const;
    bool HasSubscribers() const;

protected:
    struct Channel;

    struct Listener : Recycled, Tie {
        Listener() = default;
        virtual ~Listener() = default;
        /// `arguments` has the address of each.
        virtual void Call(const void* const* arguments) = 0;
        void HandleOwnerEnded() override;
        const char* Kind() const override { return "subscription"; }
        using Tie::TieTo;
        using Tie::Untie;

        Channel* channel = nullptr;
    };

    template <class State>
    struct NextState final : State {
        Owner lifetime;
    };

    /// Takes the listener over.
    void Add(Owner& owner, Listener* listener) const;
    void Dispatch(const void* const* arguments) const;
    /// Completes the state at the next dispatch, after `store` has seen the arguments.
    void AddOnce(TaskState& state, Owner& lifetime, void (*store)(TaskState&, const void* const*)) const;

private:
    mutable Channel* _channel = nullptr;
};

/// Calls its subscribers in the order in which they came. While it does, they may subscribe, unsubscribe, raise it
/// again or destroy it; one that subscribes then hears only of later raises.
template <class... Args>
class Event : public EventBase {
public:
    template <std::derived_from<Owner> Self, class Handler>
    void Subscribe(Self& owner, Handler handler) const {
        Add(owner, new Subscriber<Self, Handler>(owner, std::move(handler)));
    }

    void Raise(const Args&... args) {
        const void* const arguments[] = {static_cast<const void*>(std::addressof(args))..., nullptr};
        Dispatch(arguments);
    }

    /// The next raise, giving the argument if there is just one. If the event goes first, the awaiter ends too.
    auto Next() const {
        if constexpr (sizeof...(Args) == 1 && (... && std::is_copy_constructible_v<Args>) &&
                      !(... || std::is_reference_v<Args>)) {
            auto* state = new NextState<ValueState<Args...>>;
            TaskOf<Args...> task(state);
            AddOnce(*state, state->lifetime, [](TaskState& target, const void* const* arguments) {
                static_cast<ValueState<Args...>&>(target).value.emplace(Argument<Args>(arguments[0])...);
            });
            return task;
        } else {
            auto* state = new NextState<TaskState>;
            Task task(state);
            AddOnce(*state, state->lifetime, nullptr);
            return task;
        }
    }

private:
    template <class T>
    static const T& Argument(const void* address) {
        return *static_cast<std::remove_reference_t<T>*>(const_cast<void*>(address));
    }

    template <class Self, class Handler>
    struct Subscriber final : Listener {
        Subscriber(Self& owner, Handler&& handler) : owner(owner), handler(std::move(handler)) {}

        void Call(const void* const* arguments) override { Unpack(arguments, std::index_sequence_for<Args...>()); }

        template <size_t... Index>
        void Unpack([[maybe_unused]] const void* const* arguments, std::index_sequence<Index...>) {
            Detail::CallHandler<Self, Handler, Args...>(owner, handler, Argument<Args>(arguments[Index])...);
        }

        Self& owner;
        Handler handler;
    };
};

/// A stored function that does nothing once its owner has ended: `Callback<bool> done{*this, [this](bool ok) {...}}`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Owner> Self, class Handler>
    Callback(Self& owner, Handler handler)
        : _owner(owner.LifeId()), _self(&owner),
          _function([handler = std::move(handler)](const void* self, const Args&... args) mutable {
              Detail::CallHandler<Self, Handler, Args...>(*static_cast<Self*>(const_cast<void*>(self)), handler,
                                                          args...);
          }) {}

    /// Whether a call would do anything.
    explicit operator bool() const { return _function && _owner.IsAlive(); }

    void operator()(const Args&... args) const {
        if (*this) {
            // The function may assign to this very callback.
            const auto function = _function;
            Guarded([&] { function(_self, args...); });
        }
    }

    /// Empties the callback, then calls what it held.
    void CallOnce(const Args&... args) { std::exchange(*this, {})(args...); }

private:
    OwnerId _owner;
    /// Kept out of the function, which then holds a handler of two captures without allocating.
    const void* _self = nullptr;
    std::function<void(const void*, const Args&...)> _function;
};

} // namespace Velkor
