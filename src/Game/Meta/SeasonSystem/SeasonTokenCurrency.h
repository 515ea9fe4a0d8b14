#pragma once

#include "Game/Core/Currencies/CurrencyController.h"
#include "Game/Core/Database/SeasonDataProcessor.h"

namespace Velkor {

/// The tokens that decide the season level. Whoever changes them saves the season record.
class SeasonTokenCurrency : public CurrencyController<int> {
public:
    const Reactive<int>& SubscriptionTarget() const override { return _tokens; }

    void Add(int amount) { SetValue(ClampTo<int>(static_cast<double>(_tokens.Value()) + amount)); }
    void SetValue(int amount) { _tokens.Set(_season.Data().ownedTokens = amount); }

private:
    void Initialize() override {
        CurrencyController::Initialize();
        _tokens.Set(_season.Data().ownedTokens);
    }

    SeasonDataProcessor& _season = Inject();
    Reactive<int> _tokens;
};

} // namespace Velkor
