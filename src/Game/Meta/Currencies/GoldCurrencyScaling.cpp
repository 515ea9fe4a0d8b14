#include "Game/Meta/Currencies/GoldCurrencyScaling.h"

#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"

namespace Velkor {

void GoldCurrencyScaling::Initialize() {
    Sync();
    _signalBus.Subscribe<NextStageSignal>(*this, &GoldCurrencyScaling::Sync);
    // A fresh start changes the stage without a next stage, and always leads to another scene.
    _signalBus.Subscribe<SceneChangeSignal>(*this, &GoldCurrencyScaling::Sync);
}

void GoldCurrencyScaling::Sync() {
    const int stage = _currentLevel.Stage();
    _multiplier = stage > 20 ? 3 : stage > 15 ? 2 : 1;
}

int GoldCurrencyScaling::ScaleGold(int amount) const {
    return RoundToInt(_multiplier * static_cast<float>(amount));
}

} // namespace Velkor
