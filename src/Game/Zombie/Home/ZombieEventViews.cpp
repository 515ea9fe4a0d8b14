/*
 * Draws the outbreak's page in separate views that ask no service or record for anything. Values
 * come in through their setters, and taps and finished countdowns go out as events, so whoever
 * listens to a view decides what follows. RewardPreview alone keeps state of its own: a flag for
 * being open and the running scale tween, which together decide whether it may show or hide.
 */
#include "Game/Zombie/Home/ZombieEventViews.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/TimeTools/CountdownViews.h"
#include "Game/Store/Products/ProductItemView.h"

namespace Velkor {

REGISTER_COMPONENT(ZombieEventButton)
REGISTER_COMPONENT(EventRewardView)
REGISTER_COMPONENT(RewardPreview)
REGISTER_COMPONENT(ZombieEventBaseView)
REGISTER_COMPONENT(ZombieEventRewardProgressView)
REGISTER_COMPONENT(ZombieEventCompleteView)
REGISTER_COMPONENT(ZombieEventInfoView)

void ZombieEventButton::HandleCreated() {
    button->OnClickEvent.Subscribe(*this, [this] { OnClick.Raise(); });
}

void ZombieEventButton::SetTimer(uint64_t endTime) {
    timerView->StartTimer(endTime);
}

// The countdown and the lock take each other's place, and the icon's grey and shine come from the
// matching preset.
void ZombieEventButton::ToggleLock(bool locked) {
    lockedView->SetActive(locked);
    timerView->Object().SetActive(!locked);
    const IconEffectPreset& preset = locked ? lockedEffect : defaultEffect;
    iconUiEffect->grey = preset.grey;
    iconUiEffect->shine = preset.shine;
}

void ZombieEventButton::SetUnlockStage(int stage) {
    stageReqLabel->SetText(FormatText(stageReqTextFormat, stage));
}

void EventRewardView::HandleCreated() {
    // Sends its own index along, so one handler can serve all the tiles.
    button->OnClickEvent.Subscribe(*this, [this] { OnClick.Raise(index); });
}

void RewardPreview::HandleCreated() {
    // Hidden by size, not switched off; Show grows it from 0.
    Object().SetLocalScale(Vec3(0));
}

void RewardPreview::Show(const EventReward& reward, const SceneObject& over) {
    // Ignored while open or still scaling. A press on another tile therefore closes the open
    // preview first, and a click within the 0.1 seconds of shrinking opens nothing.
    if (_isPresent || _scaling.IsAlive())
        return;
    Object().SetAsLastSibling();
    _isPresent = true;
    // Clears the rows left by the reward shown before; gold then returns even at 0, the others
    // only above it.
    for (const Ref<SceneObject>& row : {goldView, gateX2View, doubleEarningsView, skipAdsView})
        row->SetActive(false);

    goldView->SetActive(true);
    goldLabel->SetText(IntegerExtensions::ToFormattedNumberString(reward.Gold));
    if (reward.GateX2 > 0) {
        gateX2View->SetActive(true);
        gateX2Label->SetText(TimedProductItemView::DurationText(reward.GateX2, ""));
    }
    if (reward.DoubleEarnings > 0) {
        doubleEarningsView->SetActive(true);
        doubleEarningsLabel->SetText(TimedProductItemView::DurationText(reward.DoubleEarnings, ""));
    }
    if (reward.SkipAds > 0) {
        skipAdsView->SetActive(true);
        skipAdsLabel->SetText(std::to_string(reward.SkipAds));
    }
    Object().SetPosition(over.Position());
    _scaling = Tween::Scale(Object(), 1, 0.35f, Ease::OutBack).From(0.0f);
}

void RewardPreview::Hide() {
    // A press during the 0.35 seconds of growth is dropped, so it takes another once the preview
    // has settled.
    if (_scaling.IsAlive())
        return;
    _scaling = Tween::Scale(Object(), 0, 0.1f, Ease::OutSine);
    // Cleared as the shrinking begins, so Tick does not ask again; until it ends, the tween alone
    // holds Show back.
    _isPresent = false;
}

void RewardPreview::Tick() {
    if (_isPresent && Input::Current().WentDown())
        Hide();
}

void ZombieEventBaseView::HandleCreated() {
    settings.repairButton->OnClickEvent.Subscribe(*this, [this] { OnRepairButtonClick.Raise(); });
    // Only reports the end of the repair; the panels stay as they are until ShowHealth is called.
    settings.repairTimerView->OnFinished = {*this, [this] { OnRepairTimerEnded.Raise(); }};
}

void ZombieEventBaseView::SetBaseView(int meats) {
    settings.startingMeatLabel->SetText(std::to_string(meats));
}

void ZombieEventBaseView::SetHealthView(int baseLevel, int baseHealth, const LargeNumber& upgradeCost) {
    // In 64 bits: a saved level may be the largest int.
    settings.baseLevelLabel->SetText(FormatText(settings.baseLevelTextFormat, int64_t{baseLevel} + 1));
    settings.baseHealthLabel->SetText(fmt::format("{0}/{1}", baseHealth, baseHealth));
    settings.upgradeCostLabel->SetText(LargeNumberExtensions::ToFormattedNumberString(upgradeCost));
}

void ZombieEventBaseView::SetRepairView(uint64_t endTime) {
    settings.repairTimerView->StartTimer(endTime);
}

void ZombieEventBaseView::ShowHealth() {
    settings.healthView->SetActive(true);
    settings.repairView->SetActive(false);
}

void ZombieEventBaseView::ShowRepair() {
    settings.healthView->SetActive(false);
    settings.repairView->SetActive(true);
}

void ZombieEventBaseView::ShowUpgradeParticle() {
    settings.upgradeParticle->Emit(1);
}

void ZombieEventRewardProgressView::HandleCreated() {
    for (const Ref<EventRewardView>& reward : settings.eventRewardViews)
        reward->OnClick.Subscribe(*this, [this](int index) { OnRewardClick.Raise(index); });
}

// Area 2 fills half the bar and lights two points. Area 0 would give -0.5 and area 4 gives 1.5,
// hence the clamp.
void ZombieEventRewardProgressView::SetProgress(int currentArea) {
    // Past the last stage the bar is simply full.
    settings.fillImage->SetFillAmount(std::clamp((static_cast<float>(currentArea) - 1) * 0.5f, 0.0f, 1.0f));
    for (size_t point = 0; point < settings.checkPoints.size(); ++point)
        settings.checkPoints[point]->SetActive(static_cast<int>(point) < currentArea);
}

void ZombieEventCompleteView::HandleCreated() {
    settings.continueButton->OnClickEvent.Subscribe(*this, [this] { OnContinueClick.Raise(); });
}

void ZombieEventCompleteView::SetView(const LargeNumber& meats, const LargeNumber& gold) {
    settings.meatLabel->SetText(LargeNumberExtensions::ToFormattedNumberString(meats));
    settings.goldLabel->SetText(LargeNumberExtensions::ToFormattedNumberString(gold));
}

void ZombieEventInfoView::HandleCreated() {
    // The hide button raises the continue event and leaves the view on show; closing it is up to
    // the listener.
    hideButton->OnClickEvent.Subscribe(*this, [this] { OnContinueClick.Raise(); });
}

} // namespace Velkor
