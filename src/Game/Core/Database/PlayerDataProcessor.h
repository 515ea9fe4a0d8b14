/*
 * Keeps the player's currencies and packs in one record and changes them through small add and
 * remove methods. Gold and tickets are mirrored in reactive values for observers, while the other
 * amounts live only in the record. The methods change memory; `Process` does the saving.
 */
#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Core/Saturating.h"
#include "Engine/Data/LargeNumberCodec.h"
#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

/// The currencies and packs that outlive a stage.
struct PlayerData {
    static constexpr const char* FileName = "Player.json";

    LargeNumber goldAmount;
    int skipAdsAmount = 0;
    int boosterPackBasicAmount = 0;
    int boosterPackPremiumAmount = 0;
    // The migration does not set bricks, so migrated players start with these 1000 as well.
    int bricksAmount = 1000;
    /// The one-time tickets of the stage-complete screen.
    bool isSkipAdsRewardClaimed = false;
    // These three have no methods here and are reached through `Data()`.
    int commonPacks = 0;
    int epicPacks = 0;
    int legendaryPacks = 0;
    FIELDS(goldAmount, skipAdsAmount, boosterPackBasicAmount, boosterPackPremiumAmount, bricksAmount,
           isSkipAdsRewardClaimed, commonPacks, epicPacks, legendaryPacks)
};

/// Holds a default record until it is initialised.
class PlayerDataProcessor final : public Service, public IDataProcessor<PlayerData> {
public:
    void Initialize() override;
    PlayerData& Data() override { return _data; }
    /// Raises negative gold, tickets and booster packs to 0 first.
    void Process() override;

    // Read-only for callers. A change made directly through `Data()` does not show up here until
    // the next add, remove or load.
    const Reactive<LargeNumber>& Gold() const { return _gold; }
    const Reactive<int>& SkipAds() const { return _skipAds; }

    // The record is changed inside the argument, so the observers get the new total: 50 plus 20
    // sets both to 70.
    void AddGold(LargeNumber value) { _gold.Set(_data.goldAmount += value); }
    // Does not check the balance, so callers must do that first. Taking 50 from 30 leaves -20
    // until `Process` raises it to 0.
    void RemoveGold(LargeNumber value) { _gold.Set(_data.goldAmount -= value); }
    void AddSkipAds(int value) { _skipAds.Set(Increase(_data.skipAdsAmount, value)); }
    void RemoveSkipAds(int value) { _skipAds.Set(Decrease(_data.skipAdsAmount, value)); }
    void AddBasicBoosterPack(int value) { Increase(_data.boosterPackBasicAmount, value); }
    void RemoveBasicBoosterPack(int value) { Decrease(_data.boosterPackBasicAmount, value); }
    void AddPremiumBoosterPack(int value) { Increase(_data.boosterPackPremiumAmount, value); }
    void RemovePremiumBoosterPack(int value) { Decrease(_data.boosterPackPremiumAmount, value); }
    void AddBricks(int bricksReward) { Increase(_data.bricksAmount, bricksReward); }

private:
    IDatabase& _database = Inject();
    PlayerData _data;
    // Set by `Initialize`, and the condition on which `Process` agrees to save.
    bool _isLoaded = false;
    Reactive<LargeNumber> _gold;
    Reactive<int> _skipAds;
};

} // namespace Velkor
