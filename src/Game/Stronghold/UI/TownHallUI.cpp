/*
 * Fills the town hall's drawer with its loot and its statistics, and answers the taps on them.
 * Changes in the accumulated blobs flow from the collector through the loot presenter to the view,
 * and a collect click goes back the other way. The statistics are pushed once at the start and
 * again at each show of the details drawer. The explanation popups are run by their view alone,
 * through scale tweens.
 */
#include "Game/Stronghold/UI/TownHallUI.h"

#include "Engine/Engine.h"
#include "Engine/UI/Input.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Utils/ScreenUtils.h"
#include "Game/Stronghold/TownHall/TownHall.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"

namespace Velkor {

REGISTER_COMPONENT(TownLootContainerView)
REGISTER_COMPONENT(TownHallStatsContainerView)

using IntegerExtensions::ToFormattedNumberString2;

void TownLootContainerView::SetView(int blobsEarned, int blobsCap) {
    blobsLabel->SetText(FormatText(blobsTextFormat, blobsEarned, blobsCap));
    // With nothing earned the button takes no click, and the presenter checks the amount again for
    // itself.
    lootCollectButton->SetClickable(blobsEarned > 0);
}

void TownHallStatsContainerView::HandleCreated() {
    dpStatInfoButton->OnClickEvent.Subscribe(*this, [this] { ShowDpStatInfo(); });
    blobStatInfoButton->OnClickEvent.Subscribe(*this, [this] { ShowBlobStatInfo(); });
    dpStatInfoView->SetActive(false);
    blobStatInfoView->SetActive(false);
}

void TownHallStatsContainerView::SetView(int blobsRate, int dp) {
    blobsRateLabel->SetText(FormatText(blobsRateFormat, ToFormattedNumberString2(blobsRate)));
    dpLabel->SetText(ToFormattedNumberString2(dp));
}

void TownHallStatsContainerView::SetDefenseProtectionPercentageView(int percentage) {
    dpProtectionPercentageLabel->SetText(FormatText(dpProtectionTextFormat, percentage));
}

void TownHallStatsContainerView::Open(SceneObject& info) {
    // Ends a closing tween first, which would otherwise go on shrinking the popup against the new
    // opening.
    Tween::CompleteAll(info);
    info.SetActive(true);
    info.SetLocalScale(0);
    Tween::Scale(info, 1.0f, openSeconds, Ease::OutBack);
}

void TownHallStatsContainerView::HideStatInfo() {
    for (SceneObject* info : {dpStatInfoView.Get(), blobStatInfoView.Get()})
        if (info && info->IsActive()) {
            // The popup is only scaled to zero, not switched off, so it still counts as active at
            // the next press.
            Tween::CompleteAll(*info);
            Tween::Scale(*info, 0.0f, closeSeconds, Ease::InBack);
        }
}

void TownHallStatsContainerView::Tick() {
    // A press anywhere closes the explanations; a tap on a button opens its own again on the release.
    if (Input::Current().WentDown())
        HideStatInfo();
}

void TownHallLootPresenter::Initialize() {
    _view->OnLootCollectClick().Subscribe(*this, &TownHallLootPresenter::OnLootCollectClick);
    _collector.BlobsAccumulated().Subscribe(*this, &TownHallLootPresenter::OnBlobsChange);
}

void TownHallLootPresenter::OnBlobsChange(int blobs) {
    _view->SetView(blobs, _town.BlobsCap());
}

void TownHallLootPresenter::OnLootCollectClick() {
    // Read before the collect, since the particles need the amount taken and the collector's value
    // may change with it.
    const int loot = _collector.BlobsAccumulated().Value();
    if (loot <= 0)
        return;
    _collector.CollectBlobs();
    _particle.SetMinusAmount(LargeNumber(loot));
    _particle.EmitParticles(ScreenUtils::GetCenterPosition(), LargeNumber(loot));
}

int TownHallStatsPresenter::ProtectionPercentage(float rate) {
    // The rate is a float, and so is its percentage: 0.195 makes 19.5, and that goes to 20, where in double it would
    // fall just short of the half.
    const float percentage = rate * 100.0f;
    // Halves go to the even neighbour, so a rate of 0.125 makes 12.5 and gives 12.
    return RoundToInt(percentage);
}

void TownHallStatsPresenter::Initialize() {
    _detailsDrawer->OnShown.Subscribe(*this, &TownHallStatsPresenter::UpdateView);
    UpdateView();
}

void TownHallStatsPresenter::UpdateView() {
    _view->SetView(_baseTrap.BlobsPerHour(), _town.Dp());
    _view->SetDefenseProtectionPercentageView(ProtectionPercentage(_town.ProtectionRate()));
}

} // namespace Velkor
