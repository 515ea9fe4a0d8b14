/*
 * Switches a canvas group on or off from three conditions: a remote flag, the grace period, and
 * whether a rewarded ad can be consumed now. The flag is read once at the start, while the other
 * two are asked for again on a timer.
 */
#include "Engine/UI/UI.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/RemoteConfig/RemoteConfigKeys.h"
#include "Game/Services/Advertisement/IGracePeriod.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"

namespace Velkor {

/// Shows its group only while an upgrade can really be had for an ad.
class FreeLevelUpgradeButton final : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    FIELDS(canvasGroup)

private:
    void HandleStarted() override {
        _isOffered = _remoteConfig->GetBoolean(RemoteConfigKeys::ProgressionUpgradeRwEnabled);
        Refresh();
        // Nothing here subscribes to the grace period or to the ads, so a change in either shows
        // at the next tick.
        Every(*this, 1, [this] { Refresh(); });
    }

    void Refresh() {
        if (_isOffered && !_gracePeriod->IsOnGrace() && _rewardedAdsController->CanConsumeRewardedAd())
            CanvasGroupExtensions::Show(canvasGroup);
        else
            CanvasGroupExtensions::Hide(canvasGroup);
    }

    Injected<IGracePeriod> _gracePeriod{this};
    Injected<IRemoteConfig> _remoteConfig{this};
    Injected<RewardedAdsController> _rewardedAdsController{this};
    bool _isOffered = false;
};

REGISTER_COMPONENT(FreeLevelUpgradeButton)

} // namespace Velkor
