#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/UI/UI.h"
#include "Game/Store/FortuneWheel/FortuneWheelConfig.h"
#include "Game/Toolkit/Buttons/CommonButton.h"

namespace Velkor {
class IAudioPlayer;
class ISceneLoader;
class IVibrationManager;
} // namespace Velkor

// What the wheel's scene shows. Each part follows the controller's events and ends with the scene.
namespace Velkor::FortuneWheel {

class FortuneWheelController;
class FortuneWheelRewardHandler;

/// One slot: its reward's picture and amount.
class RewardView : public Component {
public:
    Ref<Image> iconImage;
    Ref<Label> amountLabel;
    FIELDS(iconImage, amountLabel)

    void SetView(const Sprite& icon, std::string amountText);
};

/// The wheel itself: it turns to the slot that won, chases its lights, and turns golden for the last spin.
class FortuneWheelView : public Service {
public:
    /// The same for every visit, and shared with the prize panel and the pointer.
    struct Settings {
        Sprite wheelFrameGoldSprite;
        Sprite wheelInsideGoldSprite;
        Ease spinEase = Ease::OutQuart;
        /// By reward kind.
        std::vector<Sprite> rewardSprites;
        Asset<AudioClip> wheelSpinAudioClip;
        Asset<AudioClip> wheelHitAudioClip;
        Asset<AudioClip> wheelRewardAudioClip;
        FIELDS(wheelFrameGoldSprite, wheelInsideGoldSprite, spinEase, rewardSprites, wheelSpinAudioClip,
               wheelHitAudioClip, wheelRewardAudioClip)

        const Sprite& SpriteOf(RewardType type) const;
    };

    struct Parts {
        Ref<Image> wheelFrameImage;
        Ref<Image> wheelInsideImage;
        Ref<UIEffect> goldEffect;
        Ref<SceneObject> wheelRoot;
        Ref<SceneObject> spinGroup;
        std::vector<Ref<RewardView>> rewardViews;
        std::vector<Ref<CanvasGroup>> buttonLights;
        float spinSeconds = 6;
        FIELDS(wheelFrameImage, wheelInsideImage, goldEffect, wheelRoot, spinGroup, rewardViews, buttonLights,
               spinSeconds)
    };

    /// Rests on slot i after five turns and more.
    static float TargetAngle(int slot, float within);
    /// Minutes for the bonuses, else the plain number.
    static std::string GetRewardAmountString(int amount, RewardType type);

    void EndSpinInstantly();
    float Target() const { return _target; }

private:
    void Initialize() override;
    void SpinWheel(int rewardIndex);
    void OnRewardsGenerated(const std::vector<FortuneWheelReward>& rewards);
    void PrepareGoldView();
    Task ChaseLights();
    void SetAngle(float degrees);

    const Settings& _settings = Inject();
    const Parts& _parts = Inject();
    IAudioPlayer& _audioPlayer = Inject();
    FortuneWheelController& _controller = Inject();
    FortuneWheelRewardHandler& _rewardHandler = Inject();

    Tween _spinTween;
    TaskSlot _lights;
    float _target = 0;
};

/// The pointer, which ticks over each peg that passes under its tip.
class WheelKnob : public Service {
public:
    struct Parts {
        Ref<SceneObject> knob;
        Ref<RectTransform> knobTip;
        /// The objects of this name under the turning wheel are the pegs.
        std::string pegName = "HitPoint";
        Ref<SceneObject> pegs;
        FIELDS(knob, knobTip, pegName, pegs)
    };

private:
    void Initialize() override;
    void Tick() override;
    void OnHit();

    const Parts& _parts = Inject();
    const FortuneWheelView::Settings& _settings = Inject();
    IAudioPlayer& _audioPlayer = Inject();
    IVibrationManager& _vibrationManager = Inject();
    FortuneWheelController& _controller = Inject();

    bool _isActive = false;
    const SceneObject* _lastPeg = nullptr;
};

/// The prize of a spin, over everything else until it is claimed.
class PrizeClaimView : public Service {
public:
    struct Parts {
        Ref<CanvasGroup> canvasGroup;
        Ref<SceneObject> rewardTransform;
        Ref<Image> iconImage;
        Ref<CommonButton> claimButton;
        Ref<CommonButton> claimDoubleButton;
        Ref<Label> amountLabel;
        FIELDS(canvasGroup, rewardTransform, iconImage, claimButton, claimDoubleButton, amountLabel)
    };

private:
    void Initialize() override;
    void PresentReward(const FortuneWheelReward& reward);

    const Parts& _parts = Inject();
    const FortuneWheelView::Settings& _settings = Inject();
    IAudioPlayer& _audioPlayer = Inject();
    IVibrationManager& _vibrationManager = Inject();
    FortuneWheelController& _controller = Inject();
    FortuneWheelRewardHandler& _rewardHandler = Inject();
};

/// The spin, skip and close buttons, the day's five chances and the background, which follow the spins.
class FortuneWheelControls : public Service {
public:
    struct BackgroundColors {
        Color background, gradientTop, gradientBottom, overlay;
        FIELDS(background, gradientTop, gradientBottom, overlay)
    };

    struct Parts {
        Ref<CommonButton> spinButton;
        Ref<SceneObject> adIcon;
        Ref<CanvasGroup> spinGroup;
        Ref<CommonButton> skipButton;
        Ref<CanvasGroup> skipGroup;
        Ref<CommonButton> closeButton;
        Ref<CanvasGroup> chancesGroup;
        /// Each has a `wheel` and a `collected` child.
        std::vector<Ref<SceneObject>> chanceViews;
        Ref<SceneObject> goldenWheelInfoText;
        Ref<SceneObject> allClaimedText;
        Ref<Image> backgroundImage, gradientTopImage, gradientBottomImage, overlayImage;
        BackgroundColors goldenColor;
        FIELDS(spinButton, adIcon, spinGroup, skipButton, skipGroup, closeButton, chancesGroup, chanceViews,
               goldenWheelInfoText, allClaimedText, backgroundImage, gradientTopImage, gradientBottomImage,
               overlayImage, goldenColor)
    };

private:
    void Initialize() override;
    void OnSpin();
    void OnSpinEnded();
    void UpdateSpinButton();
    void SetChances(int spins);
    void TurnBackgroundGolden();

    const Parts& _parts = Inject();
    ISceneLoader& _sceneLoader = Inject();
    FortuneWheelController& _controller = Inject();
    FortuneWheelRewardHandler& _rewardHandler = Inject();
    FortuneWheelView& _wheelView = Inject();
};

} // namespace Velkor::FortuneWheel
