#pragma once

#include "Engine/Core/LargeNumber.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

class BlobCurrencyParticle;
class GoldCurrencyParticle;
class LevelDataProcessor;
class PlayerDataProcessor;

/// Credits a reward, and flies it from the middle of the screen to its counter. Saving is left to the caller.
class RewardPayer final : public Service {
public:
    /// They count toward the stage's target too.
    void PayBlobs(LargeNumber amount);
    void PayGold(LargeNumber amount);

private:
    LevelDataProcessor& _levelDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    BlobCurrencyParticle& _blobCurrencyParticle = Inject();
    GoldCurrencyParticle& _goldCurrencyParticle = Inject();
};

} // namespace Velkor
