/*
 * Holds the animated parts of the upgrade screen, which the presenter calls in order: Show,
 * DrainCopies, Charge, ShowLevelUp on the card, ShowAnimated on the stat rows, and Hide. Show
 * resets what an earlier run has scaled or switched on, because the same view is used again. Many
 * tweens here are started without being awaited, so the delays decide when the next step begins.
 */
#include "Game/Home/Cards/CardUpgradeView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleAttractor.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Extensions/SceneObjectExtensions.h"
#include "Game/Widgets/Cards/CardQuantityProgressView.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor {

REGISTER_COMPONENT(UpgradingCardView)
REGISTER_COMPONENT(CardUpgradedStatView)
REGISTER_COMPONENT(CardUpgradeView)

namespace {

constexpr int DrainSteps = 20;
constexpr int MaxParticlesPerStep = 8;

} // namespace

// Keeps the level-up effects from showing when the card appears again; ShowLevelUp switches them
// on.
void UpgradingCardView::HandleEnabled() {
    levelUpParticle->SetActive(false);
    levelUpBurstParticle->SetActive(false);
}

void UpgradingCardView::SetFrameRarity(CardRarity rarity) {
    frameImage->SetSprite(_templates->GetCardRarityFrameSprite(rarity));
}

void UpgradingCardView::ShowLevelUp(int newLevel) {
    cardBackgroundParticle->SetActive(true);
    SceneObjectExtensions::Reactivate(levelUpParticle);
    SceneObjectExtensions::Reactivate(levelUpBurstParticle);
    Tween::Brightness(brightnessEffect, 0, flashSeconds).From(1.0f);

    // The text changes between the two tweens, at the label's largest size, so the new number
    // appears at the peak of the pop.
    Sequence(*this)
        .Then(Tween::Scale(settings.levelLabel, levelPopScale, levelPopSeconds, Ease::OutExpo).From(1.0f))
        .Call(*this, [this, newLevel] { SetLevel(newLevel); })
        .Then(Tween::Scale(settings.levelLabel, 1.0f, levelSettleSeconds, Ease::OutBack));
}

void UpgradingCardView::ResetState() {
    levelUpParticle->SetActive(false);
    cardBackgroundParticle->SetActive(false);
}

void CardUpgradedStatView::SetView(float oldStat, float newStat) {
    // This flag also tells the presenter which rows to reveal; a new value of zero or less drops
    // the row.
    Object().SetActive(newStat > 0);
    oldStatLabel->SetText(FormatText(statFormat, oldStat));
    newStatLabel->SetText(FormatText(statFormat, newStat));
}

void CardUpgradedStatView::ShowAnimated() {
    // Clears the row first so that the fade starts from nothing. The scale tween also brings it
    // back from the zero that Show has set.
    CanvasGroupExtensions::Hide(canvasGroup);
    Tween::Scale(*this, 1.0f, growSeconds, Ease::InOutExpo).From(growFrom);
    CanvasGroupExtensions::ShowAnimated(canvasGroup, fadeSeconds);
}

void CardUpgradeView::Show() {
    Object().SetActive(true);
    CanvasGroupExtensions::ShowAnimated(viewGroup, timing.fadeIn);

    cardParticle->Object().SetActive(false);
    // Charge shrinks the bar to nothing, so its size must be restored before the next upgrade.
    cardProgressView->Object().SetLocalScale(1);
    // A quick player leaves while the button is still growing.
    Tween::StopAll(continueButton->Object());
    continueButton->Object().SetLocalScale(0);
    for (const Ref<CardUpgradedStatView>& row :
         {areaStatView, durationStatView, enemyRateStatView, eliteRateStatView, blobsStatView, defenseStatView}) {
        // SetView activates rows well before their turn; at zero scale they remain unseen until
        // ShowAnimated.
        row->Object().SetLocalScale(0);
        row->Object().SetActive(false);
    }
}

Task CardUpgradeView::Hide() {
    upgradingCardView->ResetState();
    // It keeps touches from the page to the last, so that no upgrade can start under it.
    co_await Tween::Alpha(viewGroup, 0, timing.fadeOut);
    Object().SetActive(false);
}

Task CardUpgradeView::DrainCopies(int cardCost) {
    // Rounds the copies left down to whole ones: with 10 to drain, 9.6 left shows as 9 of 10.
    const auto show = [this, cardCost](float left) { cardProgressView->SetView(FloorToInt(left), cardCost); };
    const float seconds = timing.drain;
    // Runs alongside the loop below. Its 20 delays add up to the same duration, so bar and
    // particles finish at about the same time.
    Tween::Value(*this, float(cardCost), 0.0f, seconds, show, Ease::Linear);

    cardParticle->Object().SetActive(true);
    // Grows with the cost up to a cap: 10 copies give 4 particles a step, 80 in all, and from 20
    // copies on it is 8 a step, 160 in all.
    const int particles = std::min(FloorToInt(4.0 * cardCost / 10), MaxParticlesPerStep);
    for (int step = 0; step < DrainSteps; ++step) {
        cardParticle->Emit(particles);
        co_await Delay(seconds / DrainSteps);
    }
}

Task CardUpgradeView::Charge() {
    cardBorderFillAnimator->SetEnabled(true);
    cardBorderFillAnimator->SetTrigger("Play");
    Tween::Scale(upgradingCardView, 1.01f, 0.07f, Ease::InOutSine).Cycles(16, CycleMode::Yoyo);
    Tween::Scale(cardProgressView, 0.0f, 0.5f, Ease::OutExpo);
    // The tweens above have their own lengths; timing.charge alone decides when the caller goes on
    // to the level-up.
    co_await Delay(timing.charge);
}

} // namespace Velkor
