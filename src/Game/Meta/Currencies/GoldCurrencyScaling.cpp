#include "Game/Meta/Currencies/GoldCurrencyScaling.h"

#include "Game/Core/LevelSystem/ICurrentLevel.h"

namespace Velkor {

int GoldCurrencyScaling::ScaleGold(int amount) const {
    // Read at each call: a fresh start moves the stage with no signal, before the scene that prices the store.
    const int stage = _currentLevel.Stage();
    const float multiplier = stage > 20 ? 3.0f : stage > 15 ? 2.0f : 1.0f;
    return RoundToInt(multiplier * static_cast<float>(amount));
}

} // namespace Velkor
