/*
 * Doubles the pace of a level and sets it back again on taps, with an ad standing before the first
 * change. A tap on the button goes to ToggleFastForward, which either asks for the ad or flips the
 * pace; a reward comes back through OnAdResult, which claims the boost and calls the toggle again.
 * The button never sets the pace itself but redraws when the controller's active flag changes.
 */
#include "Game/Zombie/Boosts/FastForward.h"

#include "Engine/UI/Label.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"
#include "Game/Toolkit/Buttons/CommonButton.h"

namespace Velkor {

void FastForwardController::Initialize() {
    _signalBus.Subscribe<ZombieStageFailedSignal>(*this, [this] { _isStageOver = true; });
    _signalBus.Subscribe<ZombieStageCompleteSignal>(*this, [this] { _isStageOver = true; });
}

void FastForwardController::ToggleFastForward() {
    // The end of the stage bars only the purchase. An ad begun in time and rewarded afterwards
    // still passes, because OnAdResult sets the claim before it comes back here.
    if (!_isClaimed && _isStageOver)
        return;
    if (!_isClaimed)
        return _rewardedAdsController.ShowRewardedAd(RewardedAdPlacements::FastForward,
                                                     {*this, &FastForwardController::OnAdResult});
    _fastForwardActive.Set(!_fastForwardActive.Value());
    // Derived from the flag rather than multiplied, so successive toggles give 2, 1, 2 without
    // drift.
    _currentTimeScale.Set(_fastForwardActive.Value() ? 2.0f : 1.0f);
}

void FastForwardController::OnAdResult(bool earned) {
    // A reward reported late, after one already counted, must not toggle the pace back.
    if (!earned || std::exchange(_isClaimed, true))
        return;
    ToggleFastForward();
}

class FastForwardInstaller final : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<FastForwardController>().As<FastForwardController, ITimeScale>();
    }
};

/// Asks for the ad on its first tap, and from then on shows the pace.
class FastForwardButton final : public Component {
public:
    struct Settings {
        Ref<CommonButton> button;
        Ref<Label> speedLabel;
        /// Says that the first tap costs an ad.
        Ref<SceneObject> rewardedIcon;
        /// Shown while the pace is doubled.
        OptionalRef<SceneObject> activeGlow;
        std::string normalText = "x1", fastText = "x2";
        FIELDS(button, speedLabel, rewardedIcon, activeGlow, normalText, fastText)
    };

    Settings settings;
    FIELDS(settings)

private:
    void HandleCreated() override {
        settings.button->OnClickEvent.Subscribe(*this, [this] {
            _isClicked = true;
            _controller->ToggleFastForward();
        });
        _controller->FastForwardActive().Subscribe(*this, [this](bool active) {
            // Passes over changes before a tap and a claim, so the ad icon and the label stay as
            // they were until the boost is owned.
            if (!_isClicked || !_controller->IsClaimed())
                return;
            settings.rewardedIcon->SetActive(false);
            settings.speedLabel->SetText(active ? settings.fastText : settings.normalText);
            if (settings.activeGlow)
                settings.activeGlow->SetActive(active);
        });
    }

    Injected<FastForwardController> _controller{this};
    bool _isClicked = false;
};

REGISTER_COMPONENT(FastForwardInstaller)
REGISTER_COMPONENT(FastForwardButton)

} // namespace Velkor
