#include "Game/Core/Database/PlayerDataProcessor.h"

namespace Velkor {
namespace {

/// Owned packs must all be opened before the game goes on, so only a wrong save or product can bring this many, and
/// millions would keep the player on that screen for good.
constexpr int MostPacks = 200;

void LimitPacks(PlayerData& data) {
    for (int* packs : {&data.commonPacks, &data.epicPacks, &data.legendaryPacks})
        *packs = std::min(*packs, MostPacks);
}

} // namespace

void PlayerDataProcessor::Initialize() {
    _data = _database.LoadData<PlayerData>();
    LimitPacks(_data);
    _isLoaded = true;
    _gold.Set(_data.goldAmount);
    _skipAds.Set(_data.skipAdsAmount);
}

void PlayerDataProcessor::Process() {
    if (!_isLoaded)
        return Log::Error("The player record was not saved: it is not loaded yet, and would overwrite the file.");
    _data.goldAmount = LargeNumber::Max(_data.goldAmount, 0);
    for (int* amount : {&_data.skipAdsAmount, &_data.boosterPackBasicAmount, &_data.boosterPackPremiumAmount})
        *amount = std::max(*amount, 0);
    LimitPacks(_data);
    _database.SaveData(_data);
}

} // namespace Velkor
