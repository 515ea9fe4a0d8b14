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
        // Each hit of a crowd pays, so a counter that follows every change would set its text many times in a frame
        // for one that is seen.
        TargetCurrency().OnValueChange.Subscribe(*this, [this](T value) { _shown = value; });
        Runtime::Current().OnPhase(Phase::LateTick).Subscribe(*this, [this] {
            if (_shown)
                OnCurrencyUpdate(*std::exchange(_shown, std::nullopt));
        });
        OnCurrencyUpdate(TargetCurrency().Value());
    }

    virtual ICurrency<T>& TargetCurrency() const = 0;
    virtual void OnCurrencyUpdate(T value) = 0;
    virtual void UpdateText(std::string_view text) { components.label->SetText(text); }

private:
    /// The last value that the currency took in this frame, until its late tick.
    std::optional<T> _shown;
};

} // namespace Velkor
