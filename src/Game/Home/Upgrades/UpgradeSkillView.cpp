/*
 * Draws one row of the upgrades page and passes its clicks on, without deciding anything about
 * prices or levels. Several methods switch the same objects on and off, so the order of calls
 * matters: the level first, then the benefits, the ad button and last the maximum view. The lock
 * swaps the whole row for another view and does not depend on that order.
 */
#include "Game/Home/Upgrades/UpgradeSkillView.h"

#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Extensions/SceneObjectExtensions.h"

namespace Velkor {

REGISTER_COMPONENT(UpgradeSkillButton)
REGISTER_COMPONENT(UpgradeSkillView)

void UpgradeSkillButton::SetView(LargeNumber cost) {
    costLabel->SetText(LargeNumberExtensions::ToFormattedNumberString(cost));
}

void UpgradeSkillView::HandleCreated() {
    // The button raises its click with this type, so without the copy each row's button would
    // report its default, income.
    upgradeButton->upgradeType = upgradeType;
    // The callback is looked up at the click, so it may be assigned after the row is created.
    settings.upgradeRvButton->OnClick.Subscribe(*this, [this] { OnUpgradeRewardedAdClick(upgradeType); });
}

void UpgradeSkillView::SetLevel(int level) {
    settings.levelLabel->SetText(level == 0 ? "" : FormatText(settings.levelTextFormat, level));
    // Hides the benefits but does not bring them back for higher levels; `SetBenefits` does that.
    if (level == 0)
        settings.benefitView->SetActive(false);
}

void UpgradeSkillView::SetBenefits(std::string_view oldBenefit, std::string_view newBenefit) {
    settings.benefitView->SetActive(true);
    settings.oldBenefitLabel->SetText(oldBenefit);
    settings.newBenefitLabel->SetText(newBenefit);
}

void UpgradeSkillView::ToggleRvButton(bool isOffered) {
    settings.upgradeRvButton->Object().SetActive(isOffered);
    upgradeButton->Object().SetActive(!isOffered);
}

void UpgradeSkillView::ToggleMaxView(bool isMax) {
    // Below the maximum this just restores the gold button's scale. Which of the two buttons is
    // active was settled by `ToggleRvButton`, and is left alone.
    upgradeButton->ToggleMaxView(isMax);
    if (!isMax)
        return;
    settings.newBenefitLabel->SetText(settings.maxText);
    upgradeButton->Object().SetActive(false);
    settings.upgradeRvButton->Object().SetActive(false);
}

void UpgradeSkillView::Lock(int requiredStage) {
    ToggleLock(true);
    settings.stageLockedLabel->SetText(FormatText(settings.stageRequirementTextFormat, requiredStage));
}

void UpgradeSkillView::Unlock() {
    ToggleLock(false);
}

void UpgradeSkillView::ToggleLock(bool locked) {
    settings.defaultView->SetActive(!locked);
    settings.lockedView->SetActive(locked);
}

void UpgradeSkillView::StartUpgradeAnimation() {
    // Each pop starts from scale 1, so a second level bought in the middle of one does not build
    // on a scale already enlarged.
    for (SceneObject* object : {&settings.iconImage->Object(), &settings.levelLabel->Object()})
        Sequence(*object)
            .Then(Tween::Scale(*object, settings.popScale, settings.popSeconds, Ease::OutExpo).From(1.0f))
            .Then(Tween::Scale(*object, 1.0f, settings.settleSeconds, Ease::OutBack));
    SceneObjectExtensions::Reactivate(settings.levelParticle);
    SceneObjectExtensions::Reactivate(settings.iconParticle);
    Tween::Brightness(settings.backgroundEffect, 0, settings.flashSeconds).From(settings.flashBrightness);
}

} // namespace Velkor
