/*
 * Gives the prizes of a mystery box one interface, so that the code that draws, shows and grants
 * them need not know which kind it has. The handler passes the remote config to the rewards, asks
 * `CanClaim`, and has the one it draws settle its amount with `GenerateReward`. The reward page
 * then reads `GetAmountString` and calls `ApplyReward`. The reward objects are kept from box to
 * box, so an amount must be settled anew before it is shown or paid.
 */
#pragma once

#include "Engine/Engine.h"
#include "Game/Core/CardSystem/CardRarity.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxConfig.h"

namespace Velkor {

class DeckDataProcessor;
class ICurrentLevel;
class ILevelProgress;
class LevelDataProcessor;
class PlayerDataProcessor;
class RewardPayer;

// A value added here gets the pack hit numbers in the spawner's `PickHitNumber`, unless it has a
// case of its own there.
enum class MysteryRewardType { Blobs, Gold, CommonPack, EpicPack, LegendaryPack };

class IMysteryBoxReward {
public:
    virtual ~IMysteryBoxReward() = default;

    virtual MysteryRewardType RewardType() const = 0;
    virtual const MysteryBoxRewardConfig& RewardConfig() const = 0;
    /// Whether a box may hold it just now.
    virtual bool CanClaim() const = 0;
    /// Settles the amount for a new box.
    virtual void GenerateReward() = 0;
    virtual std::string GetAmountString() const = 0;
    /// The level's periodic save writes it to disk.
    virtual void ApplyReward(bool multiplyByTwo) = 0;
    // Must come before the first draw, which reads the weight through `RewardConfig`.
    virtual void SetRemoteConfigValue(const MysteryBoxConfig& config) = 0;
};

/// Bind one `.With` its `MysteryBoxRewardConfig`, which it copies to give it the remote weight.
class MysteryBoxReward : public Service, public IMysteryBoxReward {
public:
    const MysteryBoxRewardConfig& RewardConfig() const override { return _rewardConfig; }
    void SetRemoteConfigValue(const MysteryBoxConfig& config) override;

protected:
    MysteryBoxConfig _mysteryBoxConfig;

private:
    MysteryBoxRewardConfig _rewardConfig = Inject();
};

class MysteryBoxBlobReward final : public MysteryBoxReward {
public:
    MysteryRewardType RewardType() const override { return MysteryRewardType::Blobs; }
    bool CanClaim() const override;
    void GenerateReward() override;
    std::string GetAmountString() const override;
    void ApplyReward(bool multiplyByTwo) override;

private:
    LevelDataProcessor& _levelDataProcessor = Inject();
    ICurrentLevel& _currentLevel = Inject();
    ILevelProgress& _levelProgress = Inject();
    RewardPayer& _rewardPayer = Inject();
    LargeNumber _currentReward;
};

class MysteryBoxGoldReward final : public MysteryBoxReward {
public:
    MysteryRewardType RewardType() const override { return MysteryRewardType::Gold; }
    bool CanClaim() const override;
    void GenerateReward() override;
    std::string GetAmountString() const override;
    void ApplyReward(bool multiplyByTwo) override;

private:
    LevelDataProcessor& _levelDataProcessor = Inject();
    ICurrentLevel& _currentLevel = Inject();
    RewardPayer& _rewardPayer = Inject();
    int _rewardAmount = 0;
};

// The rarity is injected, so this one class can serve packs of different rarities, told apart by
// their bindings.
class MysteryBoxPackReward final : public MysteryBoxReward {
public:
    MysteryRewardType RewardType() const override;
    bool CanClaim() const override;
    // A box holds a single pack, with no draw for the amount. Until the first call the count is 0,
    // and `GetAmountString` would give "0".
    void GenerateReward() override { _packAmount = 1; }
    std::string GetAmountString() const override { return std::to_string(_packAmount); }
    void ApplyReward(bool multiplyByTwo) override;

private:
    DeckDataProcessor& _deckDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    CardRarity _packRarity = Inject();
    int _packAmount = 0;
};

} // namespace Velkor
