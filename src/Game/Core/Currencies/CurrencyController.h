/*
 * Shows a stored amount less the part held back, and raises an event when either changes. A
 * derived class supplies the reactive value, which `Initialize` subscribes to, so an override of
 * `Initialize` must call this one.
 */
#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Container.h"
#include "Game/Core/Currencies/ICurrency.h"
#include "Game/Core/Signals/AppSignals.h"

namespace Velkor {

template <class T>
class CurrencyController : public Service, public ICurrency<T> {
public:
    // With 500 stored and 120 held back, this gives 380.
    T Value() const override { return StoredAmount() - _minusAmount; }
    T MinusAmount() const { return _minusAmount; }

    // Replaces the amount held back rather than adding to it, and leaves the stored amount alone.
    void SetMinusAmount(T amount) override {
        _minusAmount = amount;
        Announce();
    }

protected:
    void Initialize() override {
        SubscriptionTarget().Subscribe(*this, &CurrencyController::Announce);
        // Coins that were in the air went with their scene.
        _signalBus.Subscribe<SceneChangeSignal>(*this, [this] { SetMinusAmount(0); });
    }

private:
    /// Changes whenever the stored amount does.
    virtual const Reactive<T>& SubscriptionTarget() const = 0;
    virtual T StoredAmount() const { return SubscriptionTarget().Value(); }

    void Announce() { this->OnValueChange.Raise(Value()); }

    SignalBus& _signalBus = Inject();
    T _minusAmount = 0;
};

} // namespace Velkor
