#pragma once

#include "Engine/Inject/Container.h"

namespace Velkor {

class IMysteryBoxReward;
class IRemoteConfig;

/// Draws what a box holds, by weight among the rewards that can be granted.
class MysteryRewardHandler final : public Service {
public:
    /// Null when none can be granted, which is only so on the first stage.
    IMysteryBoxReward* GenerateReward();
    /// Of the latest box.
    IMysteryBoxReward* ActiveReward() const { return _activeReward; }

private:
    void Initialize() override;
    IMysteryBoxReward* PickReward() const;

    std::vector<IMysteryBoxReward*> _mysteryRewards = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    SignalBus& _signalBus = Inject();
    IMysteryBoxReward* _activeReward = nullptr;
};

} // namespace Velkor
