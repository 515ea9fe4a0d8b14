#pragma once

#include "Game/Core/Currencies/CurrencyController.h"
#include "Game/Toolkit/VFX/CurrencyParticle.h"

namespace Velkor {

class RewardedAdsController;
class ZombieDataProcessor;

namespace ZombieOutbreak {

class SessionDatabase;

/// The meat counter's amount: the balance less what is still flying to it.
class MeatCurrencyController final : public CurrencyController<LargeNumber> {
    const Reactive<LargeNumber>& SubscriptionTarget() const override;

    SessionDatabase& _sessionDatabase = Inject();
};

class MeatCurrencyParticle final : public CurrencyParticle<LargeNumber, MeatCurrencyController> {
    std::string_view SfxName() const override { return GameAudio::UI::PopLight; }
};

/// A lump of meat for a rewarded ad, once a level.
class FreeMeatHandler final : public Service {
public:
    Event<> OnMeatClaimed;

    int GetMeatAmount() const;
    void WatchAdForReward();

private:
    void OnAdResult(bool earned);

    RewardedAdsController& _rewardedAdsController = Inject();
    SessionDatabase& _sessionDatabase = Inject();
    ZombieDataProcessor& _zombieDataProcessor = Inject();
    MeatCurrencyParticle& _meatParticle = Inject();
    bool _isClaimed = false;
};

} // namespace ZombieOutbreak
} // namespace Velkor
