#pragma once

#include "Game/Gameplay/UI/StageComplete/StageRewardMeterView.h"
#include "Game/Gameplay/UI/StageComplete/StageRewardView.h"
#include "Game/Toolkit/Buttons/CommonButton.h"

namespace Velkor {

class IAudioService;
struct LevelPackRewards;

class StageCompleteView final : public Component {
public:
    struct Settings {
        Ref<CanvasGroup> canvasGroup;
        Ref<SceneObject> sawbladeTransform;
        Ref<RectTransform> ribbonTransform;
        Ref<StageRewardMeterView> rewardMeterView;
        Ref<CommonButton> multiplyButton, nextStageButton, laterButton;
        Ref<Label> infoLabel;
        Ref<StageRewardView> goldRewardView, bricksRewardView;
        Ref<StageRewardView> commonPackRewardView, epicPackRewardView, legendaryPackRewardView;
        /// Set off by the entrance, and by a multiplied reward.
        Ref<SceneObject> confetti;
        FIELDS(canvasGroup, sawbladeTransform, ribbonTransform, rewardMeterView, multiplyButton, nextStageButton,
               laterButton, infoLabel, goldRewardView, bricksRewardView, commonPackRewardView, epicPackRewardView,
               legendaryPackRewardView, confetti)
    };

    /// The pace of the entrance, in seconds. Each part pops in after the one before.
    struct Timing {
        float fadeIn = 0, fadeOut = 0;
        /// Before the celebration, and then before the sawblade pops in as the ribbon opens.
        float start = 0, sawbladeDelay = 0;
        float ribbon = 0, pop = 0, meterPop = 0;
        /// The hint under the buttons fades in last.
        float infoDelay = 0, infoFade = 0;
        FIELDS(fadeIn, fadeOut, start, sawbladeDelay, ribbon, pop, meterPop, infoDelay, infoFade)
    };

    Settings settings;
    Timing timing;
    FIELDS(settings, timing)

    const Event<>& OnMultiplyClick() const { return settings.multiplyButton->OnClickEvent; }
    const Event<>& OnNextStageClick() const { return settings.nextStageButton->OnClickEvent; }
    const Event<>& OnLaterClick() const { return settings.laterButton->OnClickEvent; }
    StageRewardMeterView& RewardMeterView() const { return *settings.rewardMeterView; }

    /// The counters count from what they showed before.
    void SetView(int goldAmount, int bricksAmount, const LevelPackRewards& packRewards);
    void Show();
    void Hide();
    /// Brings the parts in one after the other. Start it just before `SetView` and `Show`.
    Task StartAnimation();
    void ShowIncreaseAnimation();

private:
    std::array<Ref<StageRewardView>, 5> RewardViews() const;
    Tween PopIn(TweenObject part, float seconds) const;
    void Celebrate(std::string_view sound);

    Injected<IAudioService> _audioService{this};
};

} // namespace Velkor
