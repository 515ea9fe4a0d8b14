/*
 * Keeps an event's listeners in a channel made at the first subscription. Walks over the list may
 * nest, and a listener that ends during one is only untied; the sweep after the outermost walk
 * deletes it. If the event is destroyed meanwhile, its channel stays until that sweep and then
 * deletes itself. So nothing may touch the channel after Walk, End or Sweep unless an outer walk
 * is still running.
 */
#include "Engine/Core/Event.h"

namespace Velkor {

/// Apart from the event, so that it can outlive one that a handler destroys.
struct EventBase::Channel : Recycled {
    std::vector<Listener*> listeners;
    /// While above 0, ended listeners stay in the list, untied.
    int walks = 0;
    bool hasEnded = false;
    bool isOrphan = false;

    template <class Visit>
    void Walk(Visit visit) {
        ++walks;
        // The count is taken beforehand, so listeners added by a handler wait for the next walk;
        // an index, unlike an iterator, survives the list's reallocation.
        for (size_t i = 0, count = listeners.size(); i < count; ++i)
            if (listeners[i]->TiedOwner())
                visit(*listeners[i]);
        --walks;
        Sweep();
    }

    void End(Listener& listener) {
        --Census::subscriptions;
        listener.Untie();
        hasEnded = true;
        if (walks > 0)
            return;
        // Outside a walk every other listener here is still tied, so only this one is looked for, by address alone,
        // rather than asking each of them.
        hasEnded = false;
        // Deleting the listener may end others or destroy the event; counting this as a walk puts
        // their removal off until the sweep below.
        ++walks;
        listeners.erase(std::ranges::find(listeners, &listener));
        delete &listener;
        --walks;
        Sweep();
    }

    void Sweep() {
        if (walks > 0)
            return;
        ++walks; // What a listener has captured may end other listeners as it goes.
        // Deleting one listener may end another that this pass has already gone by, so passes
        // repeat until none has ended.
        while (std::exchange(hasEnded, false)) {
            for (size_t i = listeners.size(); i-- > 0;) {
                if (Listener* listener = listeners[i]; !listener->TiedOwner()) {
                    listeners.erase(listeners.begin() + static_cast<ptrdiff_t>(i));
                    delete listener;
                }
            }
        }
        --walks;
        if (isOrphan)
            delete this;
    }
};

void EventBase::Listener::HandleOwnerEnded() {
    channel->End(*this);
}

EventBase::~EventBase() {
    if (!_channel)
        return;
    // Set first, because the walk in UnsubscribeAll ends with the sweep that frees the channel.
    _channel->isOrphan = true;
    UnsubscribeAll();
}

void EventBase::Unsubscribe(const Owner& owner) const {
    if (_channel)
        _channel->Walk([&](Listener& listener) {
            if (listener.TiedOwner() == &owner)
                listener.channel->End(listener);
        });
}

void EventBase::UnsubscribeAll() const {
    if (_channel)
        _channel->Walk([](Listener& listener) { listener.channel->End(listener); });
}

bool EventBase::HasSubscribers() const {
    return _channel && std::ranges::any_of(_channel->listeners, [](Listener* one) { return one->TiedOwner(); });
}

void EventBase::Add(Owner& owner, Listener* listener) const {
    if (!listener->TieTo(owner)) {
        delete listener;
        return;
    }
    if (!_channel)
        _channel = new Channel;
    ++Census::subscriptions;
    listener->channel = _channel;
    _channel->listeners.push_back(listener);
}

void EventBase::Dispatch(const void* const* arguments) const {
    if (_channel)
        _channel->Walk([&](Listener& listener) { Guarded([&] { listener.Call(arguments); }); });
}

void EventBase::AddOnce(TaskState& state, Owner& lifetime, void (*store)(TaskState&, const void* const*)) const {
    struct Once final : Listener {
        TaskState* state = nullptr;
        OwnerId stateLifetime;
        void (*store)(TaskState&, const void* const*) = nullptr;

        ~Once() override {
            if (stateLifetime.IsAlive())
                state->Cancel();
        }

        void Call(const void* const* arguments) override {
            // Ends first, so that a raise from within `store` or Complete does not come here
            // again. The walk in Dispatch keeps this object alive until the call returns.
            channel->End(*this);
            if (store)
                store(*state, arguments);
            state->Complete();
        }
    };

    auto* once = new Once;
    once->state = &state;
    once->stateLifetime = lifetime.Id();
    once->store = store;
    state.isEssential = true;
    Add(lifetime, once);
}

} // namespace Velkor
