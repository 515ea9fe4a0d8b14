#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/Reactive.h"

// Ways to listen beyond a plain subscription. For an interval, see `Every` in Waits.h.
namespace Velkor {

/// An event that first tells a new subscriber of all that it has missed, or of the last `Kept` of it.
template <class T, size_t Kept = std::numeric_limits<size_t>::max()>
class Replay {
public:
    void Raise(T value) {
        if (_past.size() == Kept)
            _past.erase(_past.begin());
        _past.push_back(value);
        _raised.Raise(value);
    }

    template <std::derived_from<Owner> Self, class Handler>
    void Subscribe(Self& owner, Handler handler) const {
        const OwnerId subscriber = owner.LifeId();
        _raised.Subscribe(owner, handler);
        // A copy, since the handler may raise.
        for (const T& value : std::vector<T>(_past))
            if (subscriber.IsAlive())
                Guarded([&] { Detail::CallHandler<Self, Handler, T>(owner, handler, value); });
    }

    void Unsubscribe(const Owner& owner) const { _raised.Unsubscribe(owner); }
    /// The next raise, whatever came before.
    auto Next() const { return _raised.Next(); }

private:
    std::vector<T> _past;
    Event<T> _raised;
};

/// Unlike a `Reactive`, it starts empty and passes on a value that equals the last.
template <class T>
using ReplayLast = Replay<T, 1>;

namespace Detail {

template <class T>
T ValueOf(const Event<T>&);
template <class T>
T ValueOf(const Reactive<T>&);
template <class T, size_t Kept>
T ValueOf(const Replay<T, Kept>&);

} // namespace Detail

/// Calls the handler for the first value that passes the test, which may be before this returns, and for no other.
template <std::derived_from<Owner> Self, class Source, class Test, class Handler>
Task TakeFirst(Self& owner, const Source& source, Test test, Handler handler) {
    using T = decltype(Detail::ValueOf(source));
    CompletionSource<T> found;
    Scope watch(owner);
    source.Subscribe(watch, [&](const T& value) {
        if (test(value))
            found.Complete(value);
    });
    const T value = co_await found.GetTask();
    watch.Retire();
    Detail::CallHandler<Self, Handler, T>(owner, handler, value);
}

/// Subscribes one handler to each of a list of pointers to events or reactive values.
template <std::derived_from<Owner> Self, class Handler>
void Merge(Self& owner, const auto& sources, Handler handler) {
    for (const auto& source : sources)
        source->Subscribe(owner, handler);
}

/// The handler gets a vector of all the values: once now, and again when any of them changes.
template <std::derived_from<Owner> Self, class T, class Handler>
void CombineLatest(Self& owner, const std::vector<const Reactive<T>*>& sources, Handler handler) {
    const auto latest = std::make_shared<std::vector<T>>();
    const auto combined = std::make_shared<Callback<std::vector<T>>>(owner, std::move(handler));
    for (const Reactive<T>* source : sources) {
        source->Changed().Subscribe(owner, [latest, combined, index = latest->size()](const T& value) {
            (*latest)[index] = value;
            (*combined)(*latest);
        });
        latest->push_back(source->Value());
    }
    if (!sources.empty())
        (*combined)(*latest);
}

/// Wraps a handler without arguments so that after each call it is deaf for that much game time.
template <std::invocable Handler>
auto ThrottleFirst(float seconds, Handler handler) {
    return [seconds, handler = std::move(handler), deafUntil = 0.0]() mutable {
        if (Time::Now() < deafUntil)
            return;
        deafUntil = Time::Now() + seconds;
        handler();
    };
}

} // namespace Velkor
