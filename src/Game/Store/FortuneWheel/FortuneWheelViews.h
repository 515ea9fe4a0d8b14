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

/// The four colours of the background's layers.
struct BackgroundColors {
    Color BackgroundColor, GradientColorTop, GradientColorBottom, OverlayColor;
    FIELDS(BackgroundColor, GradientColorTop, GradientColorBottom, OverlayColor)
};

/// The background, which turns golden for the last spin of the day and stays so for the visit.
class BackgroundView : public Service {
public:
    struct Parts {
        Ref<Image> backgroundImage, gradientTopImage, gradientBottomImage, overlayImage;
        BackgroundColors goldenColor;
        FIELDS(backgroundImage, gradientTopImage, gradientBottomImage, overlayImage, goldenColor)
    };

private:
    void Initialize() override;
    void TurnGolden();

    const Parts& _parts = Inject();
    FortuneWheelController& _controller = Inject();
    FortuneWheelRewardHandler& _rewardHandler = Inject();
};

/// The way home, out of reach while the wheel turns.
class CloseButton : public Service {
public:
    struct Parts {
        Ref<CommonButton> button;
        FIELDS(button)
    };

private:
    void Initialize() override;

    const Parts& _parts = Inject();
    ISceneLoader& _sceneLoader = Inject();
    FortuneWheelController& _controller = Inject();
};

/// Ends a spin at once, on the slot that it was turning to.
class FortuneWheelSkipButton : public Service {
public:
    struct Parts {
        Ref<CommonButton> button;
        Ref<CanvasGroup> canvasGroup;
        FIELDS(button, canvasGroup)
    };

private:
    void Initialize() override;

    const Parts& _parts = Inject();
    FortuneWheelController& _controller = Inject();
    FortuneWheelView& _wheelView = Inject();
};

/// Spins the wheel; after the free spin it shows that an ad pays for the next.
class SpinButton : public Service {
public:
    struct Parts {
        Ref<CommonButton> button;
        Ref<SceneObject> adIcon;
        Ref<CanvasGroup> canvasGroup;
        FIELDS(button, adIcon, canvasGroup)
    };

private:
    void Initialize() override;
    void UpdateView();

    const Parts& _parts = Inject();
    FortuneWheelController& _controller = Inject();
};

/// One of the day's spins: a wheel until it has been had, then a tick.
class ChanceView : public Component {
public:
    Ref<SceneObject> wheelView;
    Ref<SceneObject> collectedView;
    FIELDS(wheelView, collectedView)

    void SetCollected(bool collected);
};

/// The day's five spins, and what the next of them brings.
class SpinChancesView : public Service {
public:
    struct Parts {
        Ref<SceneObject> goldenWheelInfoText;
        Ref<SceneObject> allClaimedText;
        /// One for each spin of the day.
        std::vector<Ref<ChanceView>> chanceViews;
        Ref<CanvasGroup> canvasGroup;
        FIELDS(goldenWheelInfoText, allClaimedText, chanceViews, canvasGroup)
    };

    void SetChances(int spins);

private:
    void Initialize() override;

    const Parts& _parts = Inject();
    FortuneWheelController& _controller = Inject();
};

} // namespace Velkor::FortuneWheel
