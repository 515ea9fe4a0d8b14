/*
 * Shows the stage's rewards and animates the screen. SetView fills in the amounts, Show and Hide
 * fade the canvas group, and StartAnimation collapses every part and brings them back one by one.
 * The entrance and the display run side by side: the entrance waits first, and the amounts are
 * filled in during that wait.
 */
#include "Game/Gameplay/UI/StageComplete/StageCompleteView.h"

#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Extensions/SceneObjectExtensions.h"
#include "Game/Core/LevelSystem/LevelData.h"

namespace Velkor {

using SceneObjectExtensions::HideByScale;

void StageCompleteView::SetView(int goldAmount, int bricksAmount, const LevelPackRewards& packRewards) {
    settings.goldRewardView->SetQuantity(goldAmount);
    settings.bricksRewardView->SetQuantity(bricksAmount);
    settings.commonPackRewardView->SetQuantity(packRewards.commonPacks);
    settings.epicPackRewardView->SetQuantity(packRewards.epicPacks);
    settings.legendaryPackRewardView->SetQuantity(packRewards.legendaryPacks);
    // Rewards of zero are hidden, except gold, which keeps its place.
    for (const Ref<StageRewardView>& view : RewardViews())
        view->Object().SetActive(view->Quantity() > 0 || view == settings.goldRewardView);
}

void StageCompleteView::Show() {
    // First, because it completes a fade-out that is still running, and that switches the screen off.
    CanvasGroupExtensions::Hide(settings.canvasGroup);
    // The last Hide left the object inactive, so it is switched on before the fade starts.
    Object().SetActive(true);
    CanvasGroupExtensions::ShowAnimated(settings.canvasGroup, timing.fadeIn);
}

void StageCompleteView::Hide() {
    // The object is switched off only when the fade is done; doing it at once would cut the fade
    // short.
    CanvasGroupExtensions::HideAnimated(settings.canvasGroup, timing.fadeOut).OnComplete(*this, [this] {
        settings.confetti->SetActive(false);
        Object().SetActive(false);
    });
}

Task StageCompleteView::StartAnimation() {
    const std::array buttons{settings.multiplyButton, settings.nextStageButton, settings.laterButton};
    // The full size is kept before the ribbon is set to zero, as it is the size the tween opens
    // to.
    const Vec2 ribbonSize = settings.ribbonTransform->Size();
    settings.ribbonTransform->SetSize({0, 0});
    HideByScale(settings.sawbladeTransform);
    HideByScale(settings.rewardMeterView);
    // All of this happens before the first wait, so no part is seen at full size while the screen
    // fades in.
    std::ranges::for_each(RewardViews(), HideByScale);
    std::ranges::for_each(buttons, HideByScale);
    settings.infoLabel->SetAlpha(0);
    co_await Delay(timing.start);

    Celebrate(GameAudio::UI::PurchaseSuccess);
    // Not awaited, so the sawblade pops in while the ribbon is still opening.
    PopIn(settings.sawbladeTransform, timing.pop).Delay(timing.sawbladeDelay);
    co_await Tween::Size(settings.ribbonTransform, ribbonSize, timing.ribbon, Ease::OutBack);
    for (const Ref<StageRewardView> view : RewardViews()) {
        // Read after the wait, when SetView has set the quantities. A reward of zero gets no sound
        // and takes no time.
        if (view->Quantity() > 0) {
            _audioService->Play(GameAudio::UI::Pop);
            co_await PopIn(view, timing.pop);
        }
    }
    co_await PopIn(settings.rewardMeterView, timing.meterPop);
    for (const Ref<CommonButton> button : buttons)
        co_await PopIn(button, timing.pop);
    co_await Tween::Alpha(settings.infoLabel, 1, timing.infoFade).Delay(timing.infoDelay);
}

void StageCompleteView::ShowIncreaseAnimation() {
    Celebrate(GameAudio::UI::PurchaseClaim);
    for (const Ref<StageRewardView>& view : RewardViews())
        view->ShowIncreaseAnimation();
}

// The order here is the order in which the rewards pop in.
std::array<Ref<StageRewardView>, 5> StageCompleteView::RewardViews() const {
    return {settings.goldRewardView, settings.bricksRewardView, settings.commonPackRewardView,
            settings.epicPackRewardView, settings.legendaryPackRewardView};
}

// Grows from the current scale, so a part must have been collapsed first for the pop to be seen.
Tween StageCompleteView::PopIn(TweenObject part, float seconds) const {
    return Tween::Scale(part, 1.0f, seconds, Ease::OutBack);
}

void StageCompleteView::Celebrate(std::string_view sound) {
    _audioService->Play(sound);
    // The confetti may still be active from the entrance when a multiplied reward celebrates
    // again, so switching it on would not be enough.
    SceneObjectExtensions::Reactivate(settings.confetti);
}

REGISTER_COMPONENT(StageCompleteView)

} // namespace Velkor
