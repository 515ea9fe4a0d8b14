/*
 * Shows and hides the reward button with a scale tween, while _isVisible keeps track of the state
 * it is heading for.
 */
#include "Game/Gameplay/UI/BlobsReward/BlobsRewardButtonView.h"

#include "Game/Core/Extensions/NumberExtensions.h"

namespace Velkor {

REGISTER_COMPONENT(BlobsRewardButtonView)

void BlobsRewardButtonView::ShowAvailable(LargeNumber amount) {
    // Comes before SetActive, as completing a shrink may switch the object off.
    Tween::CompleteAll(Object());
    Object().SetActive(true);
    settings.button->SetClickable(true);
    if (settings.rewardLabel)
        settings.rewardLabel->SetText(
            FormatText(settings.rewardFormat, LargeNumberExtensions::ToFormattedNumberString(amount)));
    // Pops up only from hidden; a repeated call just refreshes the label.
    if (!std::exchange(_isVisible, true))
        Tween::Scale(Object(), 1.0f, settings.showSeconds, Ease::OutBack).From(0.0f).Unscaled();
}

void BlobsRewardButtonView::Hide() {
    // Already hidden or shrinking: snaps to the end.
    if (!std::exchange(_isVisible, false))
        return HideImmediate();
    settings.button->SetClickable(false);
    Tween::CompleteAll(Object());
    Tween::Scale(Object(), 0.0f, settings.hideSeconds, Ease::InBack).Unscaled().OnComplete(*this, [this] {
        Object().SetActive(false);
    });
}

void BlobsRewardButtonView::HideImmediate() {
    settings.button->SetClickable(false);
    _isVisible = false;
    Tween::CompleteAll(Object());
    Object().SetLocalScale(0);
    Object().SetActive(false);
}

void BlobsRewardButtonView::HandleLoaded() {
    const Vec3 scale = Object().LocalScale();
    // Squared length: a uniform scale of 0.05 gives 0.0075, which counts as hidden.
    _isVisible = Object().IsActive() && glm::dot(scale, scale) > 0.01f;
}

} // namespace Velkor
