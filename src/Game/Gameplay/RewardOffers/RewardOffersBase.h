#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class IGracePeriod;
class IRemoteConfig;
class RewardOffer;
class RewardOfferPopupView;

/// Puts one of the scene's offers to the player at every "rv_interval" of play.
class RewardOffersBase : public Service {
public:
    struct Settings {
        Ref<SceneObject> iconRvRoot, popupRvRoot;
        /// A `RewardOfferButton` and a `RewardOfferPopupView` for each offer, in the order in which those are bound.
        std::vector<Template> icons, popups;
        FIELDS(iconRvRoot, popupRvRoot, icons, popups)
    };

    float RemainingTime() const { return _remainingTime; }
    /// Also before `Initialize`, which leaves a running timer alone.
    void StartTimer(float value);
    void StopTimer() { _isTimerStarted = false; }
    /// Takes away the offer on show and the icons of those dismissed, so that none asks for an ad any more.
    void Withdraw();

protected:
    void Initialize() override;
    void Tick() override;
    /// While true a turn passes without an offer, as it does while one is still up: none comes behind a screen that
    /// covers it.
    virtual bool IsHeldBack() const { return false; }

private:
    void TryShowOffer();
    /// Never the last one shown, unless it is the only one. Empty when none is claimable.
    std::optional<int> PickOffer() const;
    SceneObject& CreateView(const Template& source, Ref<SceneObject> parent, int offerIndex) const;

    const Settings& _settings = Inject();
    std::vector<RewardOffer*> _rewardOffers = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    IGracePeriod& _gracePeriod = Inject();

    Ref<RewardOfferPopupView> _activePopup;
    int _lastRewardIndex = -1;
    float _remainingTime = 0;
    float _rvInterval = 0;
    bool _isTimerStarted = false;
};

} // namespace Velkor
