#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Meta/PackSystem/PackSettings.h"

namespace Velkor {

class IRemoteConfig;
class LevelDataProcessor;

/// Keeps the packs' remote settings, and says from which stage each is offered.
class PackAccessHandler : public Service {
public:
    /// Both throw for a value that is no rarity.
    const PackConfig& GetPackConfig(CardRarity rarity) const;
    int GetUnlockStage(CardRarity rarity) const { return GetPackConfig(rarity).unlockStage; }
    bool IsPackUnlocked(CardRarity rarity) const;

private:
    void Initialize() override;
    void FetchSettings();

    IRemoteConfig& _remoteConfig = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    SignalBus& _signalBus = Inject();
    std::map<CardRarity, PackConfig> _packs{
        {CardRarity::Common, {}}, {CardRarity::Epic, {}}, {CardRarity::Legendary, {}}};
};

} // namespace Velkor
