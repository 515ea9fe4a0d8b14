/*
 * Loads the player record, publishes gold and tickets to their observers, and cleans up negative
 * amounts before a save.
 */
#include "Game/Core/Database/PlayerDataProcessor.h"

namespace Velkor {

void PlayerDataProcessor::Initialize() {
    _data = _database.LoadData<PlayerData>();
    // From here on `Process` may save; before, it would replace the stored record with defaults.
    _isLoaded = true;
    _gold.Set(_data.goldAmount);
    _skipAds.Set(_data.skipAdsAmount);
}

void PlayerDataProcessor::Process() {
    if (!_isLoaded)
        return Log::Error("The player record was not saved: it is not loaded yet, and would overwrite the file.");
    _data.goldAmount = LargeNumber::Max(_data.goldAmount, 0);
    // Bricks and the common, epic and legendary packs are saved as they are.
    for (int* amount : {&_data.skipAdsAmount, &_data.boosterPackBasicAmount, &_data.boosterPackPremiumAmount})
        *amount = std::max(*amount, 0);
    _database.SaveData(_data);
}

} // namespace Velkor
