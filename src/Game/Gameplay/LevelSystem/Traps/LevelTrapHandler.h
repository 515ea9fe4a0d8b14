#pragma once

#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

namespace Velkor {

class ISpeedStat;
class ITrapStat;
class LevelView;

/// Keeps a level's traps in step with its upgrades: how many are on, how fast they work, and their common rhythm.
class LevelTrapHandler : public Service {
public:
    struct Settings {
        /// In the order in which they are bought.
        std::vector<Ref<TrapView>> trapViews;
        bool overrideSyncOrder = false;
        /// Stands in for `trapViews` as the order of syncing while `overrideSyncOrder` is set.
        std::vector<Ref<TrapView>> trapSyncList;
        FIELDS(trapViews, overrideSyncOrder, trapSyncList)
    };

    struct Effects {
        Template trapSpawnParticle, trapSpeedParticle;
        Asset<AudioClip> trapSpawnAudioClip, trapSpeedAudioClip;
        FIELDS(trapSpawnParticle, trapSpeedParticle, trapSpawnAudioClip, trapSpeedAudioClip)
    };

    void Initialize() override;

private:
    void OnTrapUpgrade(int level);
    void OnSpeedUpgrade(int level);
    void SetActivatedTrapAmount(int level);
    void SetTrapSpeed(int level);
    void SyncTraps();
    void PlayTrapEffect(int level);
    void PlaySpeedEffect();
    const Settings& Traps() const;

    LevelView& _levelView = Inject();
    Effects& _effects = Inject();
    IAudioPlayer& _audioPlayer = Inject();
    ITrapStat& _trapStat = Inject();
    ISpeedStat& _speedStat = Inject();
};

} // namespace Velkor
