/*
 * Runs a page's entrance and exit as timed steps. Showing fades the page in and then grows its
 * parts in list order. Hiding shrinks the parts together, then fades the page.
 */
#include "Game/Toolkit/Views/HomeScreenView.h"

#include "Engine/UI/Input.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"

namespace Velkor {

REGISTER_COMPONENT(HomeScreenView)

Task HomeScreenView::Show(float delay) {
    Object().SetAsLastSibling();
    CanvasGroupExtensions::Hide(canvasGroup);
    co_await Delay(delay);
    // As a popup does, it waits for a finger that is down to let go.
    co_await Until(*this, [] { return !Input::Current().IsDown(); });

    CanvasGroupExtensions::ShowAnimated(canvasGroup, fadeInSeconds);
    Object().SetActive(true);
    // Earlier tweens are finished first, or they would write over the zero scale.
    for (const ScaleTweenSettings& part : tweenTargets) {
        Tween::CompleteAll(part.target);
        part.target->SetLocalScale(0);
    }
    co_await Delay(showDelay);

    for (const ScaleTweenSettings& part : tweenTargets) {
        Tween::Scale(part.target, 1.0f, part.duration, Ease::OutBack);
        // By default parts start 0.05 seconds apart and take 0.1 each, so neighbours overlap.
        co_await Delay(part.delay);
    }
}

Task HomeScreenView::Hide(float delay) {
    co_await Delay(delay);
    // Input stops before `hideDelay`, while the page is still in full view.
    CanvasGroupExtensions::SetTakesInput(canvasGroup, false);
    co_await Delay(hideDelay);

    Task shrinking;
    for (const ScaleTweenSettings& part : tweenTargets) {
        Tween::StopAll(part.target);
        // The tweens start together with one duration, so waiting for the last covers them all.
        shrinking = Tween::Scale(part.target, 0.0f, exitStepSeconds, Ease::InBack);
    }
    co_await shrinking;
    co_await CanvasGroupExtensions::HideAnimated(canvasGroup, exitStepSeconds);
    Object().SetActive(false);
}

} // namespace Velkor
