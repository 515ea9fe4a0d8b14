/*
 * Links a label to a currency: a subclass names the currency and formats its value, and the base
 * subscribes at start and passes each change on.
 */
#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/Currencies/ICurrency.h"

namespace Velkor {

/// A counter that follows one currency. It joins a "UI/Counter".
template <class T>
class CurrencyView : public Component {
public:
    struct Components {
        Ref<Label> label;
        Ref<Image> iconImage;
        FIELDS(label, iconImage)
    };

    Components components;
    FIELDS(components)

protected:
    void HandleStarted() override {
        TargetCurrency().OnValueChange.Subscribe(*this, [this](T value) { OnCurrencyUpdate(value); });
        // Fills the counter in at once, without waiting for the first change.
        OnCurrencyUpdate(TargetCurrency().Value());
    }

    virtual ICurrency<T>& TargetCurrency() const = 0;
    virtual void OnCurrencyUpdate(T value) = 0;
    virtual void UpdateText(std::string_view text) { components.label->SetText(text); }
};

} // namespace Velkor
