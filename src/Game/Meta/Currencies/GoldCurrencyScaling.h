#pragma once

#include "Engine/Inject/Container.h"

namespace Velkor {

class ICurrentLevel;

/// Keeps the gold of store offers worth having as the stages get dearer.
class GoldCurrencyScaling : public Service {
public:
    int ScaleGold(int amount) const;

private:
    void Initialize() override;
    void Sync();

    SignalBus& _signalBus = Inject();
    ICurrentLevel& _currentLevel = Inject();
    float _multiplier = 1;
};

} // namespace Velkor
