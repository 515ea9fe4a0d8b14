#pragma once

#include "Engine/Core/Streams.h"
#include "Engine/UI/Label.h"
#include "Game/Stronghold/World/StrongholdCamera.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Popups/PopupView.h"

namespace Velkor {

class BricksCurrency;
class BricksCurrencyParticle;
class RewardedAdsController;
class StrongholdDataProcessor;

class IBricksBonus {
public:
    virtual ~IBricksBonus() = default;

    /// The bricks on offer; 0 takes the offer away.
    virtual const Replay<int>& OnBonusCreated() const = 0;
    virtual const Event<int>& OnRewardClaimed() const = 0;
    virtual void WatchAdForBonus() = 0;
    /// Takes the offer away and puts the next one off by the cycle.
    virtual void DisableBonus() = 0;
};

/// A free pile of bricks for a rewarded ad, which stands for an hour and comes back an hour after it went. Offers come
/// and go only as the scene opens.
class BricksBonusController : public Service, public IBricksBonus {
public:
    static constexpr int BonusBricks = 500;
    static constexpr uint64_t CycleSeconds = 3600;

    const Replay<int>& OnBonusCreated() const override { return _onBonusCreated; }
    const Event<int>& OnRewardClaimed() const override { return _onRewardClaimed; }
    void WatchAdForBonus() override;
    void DisableBonus() override;

private:
    void Initialize() override;
    void Postpone();
    void Claim();

    StrongholdDataProcessor& _stronghold = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    BricksCurrency& _bricks = Inject();
    Replay<int> _onBonusCreated;
    Event<int> _onRewardClaimed;
};

/// The pile on the ground, which gives a little under the finger.
class BricksBonusView : public Component, public IStrongholdPointerTarget {
public:
    Ref<SceneObject> meshTransform;
    float showSeconds = 0.33f, pressSeconds = 0.25f, pressedScale = 0.95f;
    FIELDS(meshTransform, showSeconds, pressSeconds, pressedScale)

    Event<> onClick;

    void Show();
    void Hide() { Object().SetActive(false); }
    void HandlePointerDown() override;
    void HandlePointerUp(bool invokeClick) override;
};

class BricksBonusPopupView : public PopupView {
public:
    Ref<Label> bricksLabel;
    Ref<CommonButton> claimButton, dismissButton;
    FIELDS_WITH_BASE(PopupView, bricksLabel, claimButton, dismissButton)

    void SetView(int bricks);
};

class BricksBonusPresenter : public Service {
public:
    struct Settings {
        Ref<BricksBonusView> bricks3DView;
        Ref<BricksBonusPopupView> popupView;
        FIELDS(bricks3DView, popupView)
    };

private:
    void Initialize() override;

    IBricksBonus& _bonus = Inject();
    const Settings& _settings = Inject();
    BricksCurrencyParticle& _particle = Inject();
};

} // namespace Velkor
