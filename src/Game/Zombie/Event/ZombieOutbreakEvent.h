#pragma once

#include "Engine/Engine.h"
#include "Game/Zombie/Event/ZombieOutbreakConfig.h"

namespace Velkor {

class BonusDataProcessor;
class ILoadingPresenter;
class IRemoteConfig;
class ISceneLoader;
class LevelDataProcessor;
class PlayerDataProcessor;
class RewardedAdsController;
class ZombieDataProcessor;

/// A timed feature that opens at a stage.
class ILiveEvent {
public:
    virtual ~ILiveEvent() = default;
    virtual int StageRequirement() const = 0;
};

/// The zombie outbreak's schedule, and what the player does with it between stages: join, play, build up the base and
/// wait out its repair.
class ZombieOutbreakEvent : public Service, public ILiveEvent {
public:
    const ZombieOutbreakConfig& EventConfig() const { return _config; }
    int StageRequirement() const override { return _config.UnlockStage; }
    int RevealStage() const { return _config.RevealStage; }
    uint64_t EndDate() const;

    /// Shown from a day before the start, to a player at the reveal stage.
    bool CanViewEvent() const;
    bool CanParticipateEvent() const;
    bool IsStageConditionMet() const;
    bool IsEventEnded() const;
    /// A record of 0 has never been served, so nothing in it has ended.
    bool IsConfigured() const { return _config.StartDate != 0; }
    bool HasJoinedEvent() const;

    /// Starts the player afresh in this run, keeping the base, and shows the introduction.
    void JoinEvent();
    void PlayEvent();
    bool TryUpgradeBase();
    /// True once an ad or a ticket has ended the repair.
    TaskOf<bool> SkipBaseRepairAsync();

private:
    void Initialize() override;
    int PlayerStage() const;
    Task LoadLevel();

    IRemoteConfig& _remoteConfig = Inject();
    SignalBus& _signalBus = Inject();
    ISceneLoader& _sceneLoader = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    ZombieDataProcessor& _zombieDataProcessor = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    RewardedAdsController& _rewardedAdsController = Inject();
    ILoadingPresenter& _loadingPresenter = Inject();
    ZombieOutbreakConfig _config;
    CompletionSource<bool> _repairSkip;
};

/// The three rewards of the stages, each claimed once.
class ZombieOutbreakRewardHandler {
public:
    /// Throws for a reward that the configuration lacks.
    EventReward GetReward(int index) const;
    bool IsClaimed(int index) const;
    bool CanClaim(int index) const;
    /// Grants and saves; the caller has asked `CanClaim`. Refuses, marking nothing, when the reward is not configured.
    void ClaimReward(int index);

private:
    ZombieOutbreakEvent& _event = Inject();
    ZombieDataProcessor& _zombieDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    BonusDataProcessor& _bonusDataProcessor = Inject();
};

} // namespace Velkor
