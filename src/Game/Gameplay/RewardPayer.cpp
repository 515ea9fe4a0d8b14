#include "Game/Gameplay/RewardPayer.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Utils/ScreenUtils.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"

namespace Velkor {
namespace {

void Fly(auto& particle, LargeNumber amount) {
    // With no icons to bring it in, the counter would stay short by the amount.
    if (amount <= 0 || amount > std::numeric_limits<int>::max())
        return;
    particle.SetMinusAmount(amount);
    particle.EmitParticles(ScreenUtils::GetCenterPosition(), amount);
}

} // namespace

void RewardPayer::PayBlobs(LargeNumber amount) {
    _levelDataProcessor.AddBlobs(amount);
    Fly(_blobCurrencyParticle, amount);
}

void RewardPayer::PayGold(LargeNumber amount) {
    _playerDataProcessor.AddGold(amount);
    Fly(_goldCurrencyParticle, amount);
}

} // namespace Velkor
