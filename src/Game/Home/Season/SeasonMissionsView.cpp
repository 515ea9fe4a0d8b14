/*
 * Shows the season's missions as rows and handles claiming, rerolling and refreshing them.
 * MissionsPresenter holds the shared flow, while the daily, weekly and seasonal presenters supply
 * the missions manager and the reset time. The first page opening builds the rows. After that each
 * action changes the manager's missions and then calls UpdateView, which reads the whole list
 * again, so rows keep no state of their own beyond the mission they show. Doubled claims and
 * rerolls go through a rewarded ad first and happen only if it was watched.
 */
#include "Game/Core/Database/SeasonDataProcessor.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Home/Season/SeasonPresenters.h"
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"
#include "Game/Meta/SeasonSystem/SeasonMissionsManager.h"
#include "Game/Meta/SeasonSystem/SeasonTokenCurrency.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"

namespace Velkor {

void SeasonMissionView::HandleStarted() {
    settings.rerollMenuButton->OnClick.Subscribe(*this, &SeasonMissionView::OnRerollMenuClick);
    settings.keepButton->OnClick.Subscribe(*this, &SeasonMissionView::OnKeepButtonClick);
}

void SeasonMissionView::OnRerollMenuClick() {
    // The panel slides from its offset to 0 while fading in, and the menu button gives way to it.
    // HideRerollView plays the same steps backwards, so a change to one needs its match in the
    // other.
    Tween::LocalPositionY(settings.rerollView, 0, settings.rerollSlideSeconds, Ease::InOutSine)
        .From(settings.rerollSlide);
    CanvasGroupExtensions::ShowAnimated(settings.rerollView, settings.rerollFadeSeconds);
    settings.rerollMenuButton->Object().SetActive(false);
}

void SeasonMissionView::HideRerollView() {
    Tween::LocalPositionY(settings.rerollView, settings.rerollSlide, settings.rerollSlideSeconds, Ease::OutExpo);
    CanvasGroupExtensions::HideAnimated(settings.rerollView, settings.rerollFadeSeconds);
    settings.rerollMenuButton->Object().SetActive(true);
}

void SeasonMissionView::ShowRerollEffect() {
    // Two yoyo cycles go out to the effect's scale and back, so the row ends at 1. Starting from 1
    // rather than from the current scale keeps a repeated effect from drifting.
    Tween::Scale(Object(), settings.rerollEffectScale, settings.rerollEffectSeconds, Ease::InOutSine)
        .From(1.0f)
        .Cycles(2, CycleMode::Yoyo);
}

void SeasonMissionView::SetView(const MissionViewData& data) {
    settings.iconImage->SetSprite(data.iconSprite);
    settings.progressFill->SetFillAmount(data.progress);
    settings.goalLabel->SetText(data.goalText);
    settings.progressLabel->SetText(data.progressText);
    settings.rewardLabel->SetText(FormatText(settings.rewardFormat, data.reward));
}

void SeasonMissionView::SetStatusView(SeasonMissionStatus status) {
    const bool completed = status == SeasonMissionStatus::Completed;
    const bool claimed = status == SeasonMissionStatus::RewardClaimed;
    // Exactly one of the three views is active: any status other than completed or claimed falls
    // to the default one.
    settings.defaultView->SetActive(!completed && !claimed);
    settings.completedView->SetActive(completed);
    settings.rewardClaimedView->SetActive(claimed);
    settings.rerollMenuButton->Object().SetActive(!completed && !claimed);
    // A mission can be finished while its reroll panel is open. The panel is hidden at once, since
    // rerolling is offered only in the default view.
    if (completed || claimed)
        CanvasGroupExtensions::Hide(settings.rerollView);
}

void SeasonMissionListView::ToggleRewardClaimButtonsView(bool value) {
    settings.rewardClaimButtonsView->SetActive(value);
    // Moved to the end of its parent's children whenever it is shown, so siblings added since then
    // do not come after it.
    if (value)
        settings.rewardClaimButtonsView->SetAsLastSibling();
}

void SeasonMissionListView::ToggleRefreshButton(bool value) {
    settings.refreshMissionsButton->Object().SetActive(value);
    if (value)
        settings.refreshMissionsButton->Object().SetAsLastSibling();
}

void MissionsPresenter::Initialize() {
    // The view is filled on page opening rather than here, so no rows are made for a page that is
    // never opened.
    _seasonPagePresenter.OnPageOpen.Subscribe(*this, &MissionsPresenter::InitializeView);
    _missionListView->OnClaimButtonClick().Subscribe(*this, &MissionsPresenter::OnClaimButtonClick);
    _missionListView->OnDoubleClaimButtonClick().Subscribe(*this, &MissionsPresenter::OnDoubleClaimButtonClick);
    _missionListView->OnRefreshMissionsButtonClick().Subscribe(*this, &MissionsPresenter::OnRefreshMissionsButtonClick);
}

void MissionsPresenter::OnDoubleClaimButtonClick() {
    _rewardedAdsController.ShowRewardedAd(RewardedAdPlacements::SeasonMultiplyMissionReward,
                                          {*this, [this](bool watched) {
                                               // An ad that was not watched to its reward claims
                                               // nothing, and the missions stay completed for a
                                               // later claim.
                                               if (watched)
                                                   ClaimAll(true);
                                           }});
}

void MissionsPresenter::OnRefreshMissionsButtonClick() {
    MissionsManager().GenerateMissions();
    UpdateView();
}

void MissionsPresenter::InitializeView() {
    // Only the first opening gets past this. The flag must be set before UpdateView, which returns
    // at once while it is false.
    if (std::exchange(_isViewInitialized, true))
        return;
    UpdateView();
}

void MissionsPresenter::AddRow() {
    SeasonMissionView& row = _missionViewFactory.Create(_missionViewTemplate, _missionListView->settings.rowsRoot);
    row.Object().SetLocalScale(Vec3(1));
    // The row's mission is read at the tap, since a reroll or a new set replaces it.
    row.OnRerollClick().Subscribe(*this, [this, &row] { Reroll(row.Mission, row); });
    _missionViews.emplace_back(&row);
}

void MissionsPresenter::UpdateView() {
    if (!_isViewInitialized)
        return;
    const std::vector<std::shared_ptr<SeasonMission>>& missions = MissionsManager().Missions();
    // Rows are added but never removed. When the list shrinks, the spare rows are switched off
    // below and used again later: five rows with three missions leave indices 3 and 4 inactive.
    while (_missionViews.size() < missions.size())
        AddRow();

    // Off until a completed mission turns it on in the loop, so one is enough to show the claim
    // buttons.
    _missionListView->ToggleRewardClaimButtonsView(false);
    // One unclaimed mission makes this false, so the refresh button never shows together with the
    // claim buttons. An empty list leaves it true, and refresh is then offered.
    bool allClaimed = true;
    for (size_t index = 0; index < _missionViews.size(); ++index) {
        SeasonMissionView& row = *_missionViews[index];
        // A period may have had fewer kinds to give than rows.
        row.Object().SetActive(index < missions.size());
        if (index >= missions.size())
            continue;
        row.Mission = missions[index];
        // Named by the mission's id, which stays with the row's place in the list.
        row.settings.rerollMenuButton->Object().SetName(row.Mission->MissionData->id + "_swap");
        row.settings.rerollButton->Object().SetName(row.Mission->MissionData->id + "_swapForAd");
        const SeasonMissionStatus status = row.Mission->MissionData->status;
        row.SetView(DataOf(*row.Mission));
        row.SetStatusView(status);
        if (status == SeasonMissionStatus::Completed)
            _missionListView->ToggleRewardClaimButtonsView(true);
        allClaimed = allClaimed && status == SeasonMissionStatus::RewardClaimed;
    }
    _missionListView->ToggleRefreshButton(allClaimed);
    _missionListView->SetMissionResetTime(ResetTime());
}

void MissionsPresenter::ClaimAll(bool doubled) {
    double tokens = 0;
    // Copied: a claim's signal may reach code that replaces the list.
    const std::vector<std::shared_ptr<SeasonMission>> missions = TargetMissions();
    for (const std::shared_ptr<SeasonMission>& mission : missions) {
        // Missions in progress and those already claimed are passed over, so they add nothing to
        // the flying tokens.
        if (mission->MissionData->status != SeasonMissionStatus::Completed)
            continue;
        // Completed rewards of 50 and 30 add up to 80, or to 100 + 60 = 160 when doubled. The sum
        // only feeds the particles; CollectReward gets the same flag and does the claiming.
        tokens += (doubled ? 2.0 : 1.0) * mission->MissionData->tokenReward;
        mission->CollectReward(doubled);
    }
    // Counted wide, as the claims themselves are, for saves that hold extreme rewards.
    if (const int flying = ClampTo<int>(tokens); flying > 0) {
        // Reached only for a sum above zero, so a claim that found nothing completed emits no
        // particles.
        _tokenParticle.SetMinusAmount(flying);
        _tokenParticle.EmitParticles(_missionListView->Object().Require<RectTransform>().ScreenRect().Center(), flying);
    }
    UpdateView();
}

void MissionsPresenter::Reroll(const std::shared_ptr<SeasonMission>& mission, SeasonMissionView& row) {
    if (!mission || !mission->MissionData)
        return;
    // The id is copied because the callback runs after the ad, when the list may have been
    // replaced. The mission parameter is also a reference to the row's own field, which UpdateView
    // overwrites.
    const std::string id = mission->MissionData->id;
    // Held as a Ref so that the callback can tell whether the row still exists. The reroll itself
    // needs only the id and goes ahead without the row.
    Ref<SeasonMissionView> rowRef = &row;
    _rewardedAdsController.ShowRewardedAd(RewardedAdPlacements::SeasonMissionReroll,
                                          {*this, [this, id, rowRef](bool watched) {
                                               if (!watched)
                                                   return;
                                               // Comes before the row's animations, so the rows
                                               // have been read again by the time the panel closes
                                               // and the effect plays.
                                               RerollMission(id);
                                               if (rowRef) {
                                                   rowRef->HideRerollView();
                                                   rowRef->ShowRerollEffect();
                                               }
                                           }});
}

const std::vector<std::shared_ptr<SeasonMission>>& MissionsPresenter::TargetMissions() {
    // This is the manager's own list, not a copy; a caller that changes missions while walking it
    // must copy it first, as ClaimAll does.
    return MissionsManager().Missions();
}

void MissionsPresenter::RerollMission(const std::string& missionId) {
    MissionsManager().RerollMission(missionId);
    UpdateView();
}

MissionViewData MissionsPresenter::DataOf(const SeasonMission& mission) {
    // A mission without a definition shows an empty sprite, while its texts and reward still come
    // from the mission.
    return {.iconSprite = mission.Definition ? mission.Definition->icon : Sprite(),
            .goalText = mission.GetGoalString(),
            .progressText = mission.GetProgressString(),
            .progress = mission.Progress.Value(),
            .reward = mission.MissionData->tokenReward};
}

SeasonMissionsManager& DailyMissionsPresenter::MissionsManager() {
    return _manager;
}

uint64_t DailyMissionsPresenter::ResetTime() {
    const std::optional<MissionListData>& list = _seasonDataProcessor.Data().dailyMissions;
    // Without a saved list the reset time is 0, so callers must take 0 as no time known. The
    // weekly presenter does the same.
    return list ? list->endTime : 0;
}

SeasonMissionsManager& WeeklyMissionsPresenter::MissionsManager() {
    return _manager;
}

uint64_t WeeklyMissionsPresenter::ResetTime() {
    const std::optional<MissionListData>& list = _seasonDataProcessor.Data().weeklyMissions;
    return list ? list->endTime : 0;
}

SeasonMissionsManager& SeasonalMissionsPresenter::MissionsManager() {
    return _manager;
}

uint64_t SeasonalMissionsPresenter::ResetTime() {
    // Seasonal missions have no period of their own here: they end with the season, so the time
    // comes from its config and not from the saved data.
    return _seasonConfigProvider.Config().endDate;
}

REGISTER_COMPONENT(SeasonMissionView)
REGISTER_COMPONENT(SeasonMissionListView)

} // namespace Velkor
