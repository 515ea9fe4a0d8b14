#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/TypeId.h"

namespace Velkor {

/// Carries plain records from whoever fires them to whoever listens, at once. Every container has a bus, which
/// knows the signals declared on it and on its parents; the nearest declaration wins.
class SignalBus : public Owner {
public:
    explicit SignalBus(SignalBus* parent = nullptr) : _parent(parent) {}

    template <class... Signals>
    void Declare() {
        (Declare(TypeOf<Signals>), ...);
    }

    /// The handler takes the signal or nothing, and may be a member function of the owner.
    template <class Signal, class Self, class Handler>
    void Subscribe(Self& owner, Handler handler) {
        Find(TypeOf<Signal>).Subscribe(owner, [&owner, handler = std::move(handler)](const void* signal) mutable {
            Detail::CallHandler<Self, Handler, Signal>(owner, handler, *static_cast<const Signal*>(signal));
        });
    }

    template <class Signal>
    void Unsubscribe(const Owner& owner) {
        Find(TypeOf<Signal>).Unsubscribe(owner);
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Find(TypeOf<Signal>).Raise(&signal);
    }

    /// The next time that it is fired.
    template <class Signal>
    TaskOf<Signal> Next() {
        return Find(TypeOf<Signal>).template NextAs<Signal>();
    }

private:
    struct Channel : Event<const void*> {
        /// Not a coroutine of the bus, which would linger when its awaiter is gone.
        template <class Signal>
        TaskOf<Signal> NextAs() const {
            auto* state = new NextState<ValueState<Signal>>;
            TaskOf<Signal> task(state);
            AddOnce(*state, state->lifetime, [](TaskState& target, const void* const* arguments) {
                const void* signal = *static_cast<const void* const*>(arguments[0]);
                static_cast<ValueState<Signal>&>(target).value.emplace(*static_cast<const Signal*>(signal));
            });
            return task;
        }
    };

    void Declare(TypeId type);
    /// Throws for a signal that nobody declared.
    Channel& Find(TypeId type);

    SignalBus* _parent;
    std::map<TypeId, Channel> _channels;
};

} // namespace Velkor
