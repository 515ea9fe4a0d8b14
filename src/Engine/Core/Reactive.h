#pragma once

#include "Engine/Core/Event.h"

namespace Velkor {

/// A value that can be watched. Hand out `const Reactive<T>&` to let others watch but not set it.
template <class T>
class Reactive {
public:
    Reactive() = default;
    Reactive(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    /// Subscribers hear of it only when it differs.
    void Set(T value) {
        if (value == _value)
            return;
        _value = std::move(value);
        // By reference, so that when a handler sets it again, the later ones do not end on the stale value.
        _changed.Raise(_value);
    }

    /// The handler gets the value now, and then every change.
    template <std::derived_from<Owner> Self, class Handler>
    void Subscribe(Self& owner, Handler handler) const {
        if (owner.IsRetired())
            return;
        _changed.Subscribe(owner, handler);
        Guarded([&] { Detail::CallHandler<Self, Handler, T>(owner, handler, _value); });
    }

    void Unsubscribe(const Owner& owner) const { _changed.Unsubscribe(owner); }

    /// The changes alone, without the first delivery.
    const Event<T>& Changed() const { return _changed; }

private:
    T _value{};
    Event<T> _changed;
};

} // namespace Velkor
