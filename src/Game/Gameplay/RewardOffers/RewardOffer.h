#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"

namespace Velkor {

class IRewardOffer {
public:
    virtual ~IRewardOffer() = default;

    virtual bool IsClaimable() const = 0;
    virtual void ApplyReward() = 0;
    virtual std::string GetRewardText() const = 0;
    virtual const char* PlacementName() const = 0;
};

/// An offer awaits its ad itself, since the popup or icon that asked for it is gone by the time that it answers.
class RewardOffer : public Service, public IRewardOffer {
public:
    void ClaimForAd() { _rewardedAdsController.ShowRewardedAd(PlacementName(), {*this, &RewardOffer::HandleAdResult}); }

private:
    void HandleAdResult(bool earned) {
        if (earned)
            ApplyReward();
    }

    RewardedAdsController& _rewardedAdsController = Inject();
};

/// A minute of a bonus that is not running.
template <class Bonus>
class BonusRewardOffer : public RewardOffer {
    static constexpr int Seconds = 60;

    bool IsClaimable() const override { return !_bonus.IsActive().Value(); }
    void ApplyReward() override { _bonus.ActivateForSession(Seconds); }
    std::string GetRewardText() const override { return TimeUtils::FormatEpoch(Seconds); }

    Bonus& _bonus = Inject();
};

} // namespace Velkor
