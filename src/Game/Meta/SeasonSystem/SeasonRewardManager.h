#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Core/SeasonSystem/SeasonRewardData.h"

namespace Velkor {

class DeckDataProcessor;
class ISeasonConfigProvider;
class ISeasonLevel;
class ISeasonPass;
class PackAutoOpenHandler;
class PlayerDataProcessor;
class SeasonDataProcessor;
struct SeasonConfig;

/// One track of the season: what may be claimed, and the claim itself. Claims live in the season record.
class SeasonRewardManager {
public:
    virtual ~SeasonRewardManager() = default;

    /// How many levels past the table the last endless claim reached.
    virtual int InfiniteClaims() const = 0;
    virtual bool CanClaimReward(int level) const;
    /// Grants, marks, saves and announces the reward; null when it may not be claimed.
    std::optional<SeasonRewardData> TryClaimReward(int level);
    /// The endless levels not yet claimed, up to the current one, in one reward.
    SeasonRewardData GetEndlessReward() const;

    int CurrentLevel() const;
    const SeasonConfig& Config() const;

protected:
    virtual bool IsPremium() const = 0;
    virtual const std::vector<SeasonRewardData>& Rewards() const = 0;
    virtual const SeasonRewardData& EndlessReward() const = 0;
    virtual bool IsClaimed(int index) const = 0;

    SeasonDataProcessor& _season = Inject();

private:
    void AddReward(const SeasonRewardData& reward);
    void AddGoldReward(int amount);
    void AddPackReward(int amount, CardRarity rarity);
    void AddCardReward(int amount, const std::string& cardId);
    void AddSkipsReward(int amount);
    int TableLength() const;

    SignalBus& _signalBus = Inject();
    ISeasonLevel& _seasonLevel = Inject();
    ISeasonConfigProvider& _configProvider = Inject();
    DeckDataProcessor& _deck = Inject();
    PlayerDataProcessor& _player = Inject();
    PackAutoOpenHandler& _packAutoOpen = Inject();
};

class FreeSeasonRewardManager : public SeasonRewardManager {
public:
    int InfiniteClaims() const override;

private:
    bool IsPremium() const override { return false; }
    const std::vector<SeasonRewardData>& Rewards() const override;
    const SeasonRewardData& EndlessReward() const override;
    bool IsClaimed(int index) const override;
};

class PremiumSeasonRewardManager : public SeasonRewardManager {
public:
    explicit PremiumSeasonRewardManager(ISeasonPass& seasonPass) : _seasonPass(seasonPass) {}

    int InfiniteClaims() const override;
    /// Only with the premium pass.
    bool CanClaimReward(int level) const override;

private:
    bool IsPremium() const override { return true; }
    const std::vector<SeasonRewardData>& Rewards() const override;
    const SeasonRewardData& EndlessReward() const override;
    bool IsClaimed(int index) const override;

    ISeasonPass& _seasonPass;
};

} // namespace Velkor
