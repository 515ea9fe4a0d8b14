#pragma once

#include "Engine/Inject/Container.h"

namespace Velkor {

class ICurrentLevel;

/// Keeps the gold of store offers worth having as the stages get dearer.
class GoldCurrencyScaling : public Service {
public:
    int ScaleGold(int amount) const;

private:
    ICurrentLevel& _currentLevel = Inject();
};

} // namespace Velkor
