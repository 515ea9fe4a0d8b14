/*
 * Decides when the reward button may be offered, how much it pays and when it rests. Initialize,
 * Tick every 10 seconds, the end of the grace period and the ad's result all lead to a fresh look
 * at the view. A click starts an ad, and its result either pays and starts the cooldown or puts
 * the offer back. The next available time lives in the level data rather than in this object.
 */
#include "Game/Gameplay/UI/BlobsReward/BlobsRewardButtonPresenter.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Gameplay/RewardPayer.h"
#include "Game/Gameplay/UI/BlobsReward/BlobsRewardButtonView.h"
#include "Game/Gameplay/Upgrades/PlayerUpgradesController.h"
#include "Game/Services/Advertisement/IGracePeriod.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"

namespace Velkor {

LargeNumber BlobsRewardButtonPresenter::RewardAmount() const {
    const LargeNumber target = _currentLevel.LevelSettings().targetMoney;
    // A target of 0 counts as no progress, which also avoids the division.
    const float progress = target > 0 ? Clamp01((_levelDataProcessor.Data().levelBlobsProgress / target).ToFloat()) : 0;
    const float multiplier = std::max(1.0f, _playerUpgradesController.GetIncomeMultiplier());
    const int amount = RoundToInt(multiplier * (progress * static_cast<float>(_settings.SafeRewardAmount())));
    // With 500 as the base, half the target and a multiplier of 2 pay 500. A tenth of the target
    // and a multiplier of 1 come to 50, which a minimum of 100 raises to 100. SafeMaxValue is at
    // least SafeMinValue, as std::clamp requires.
    return std::clamp(amount, _settings.SafeMinValue(), _settings.SafeMaxValue());
}

float BlobsRewardButtonPresenter::CooldownLeft() const {
    const uint64_t now = TimeUtils::GetCurrentTime();
    const uint64_t available = _levelDataProcessor.Data().blobsRewardNextAvailableTime;
    // Both times are unsigned, so they are compared before subtracting; a time already past would
    // otherwise wrap to a huge number.
    return available > now ? static_cast<float>(available - now) : 0;
}

bool BlobsRewardButtonPresenter::CanClaim(LargeNumber amount) const {
    return _settings.Enabled && amount > 0 && CooldownLeft() <= 0 && !_adInProgress && !_gracePeriod.IsOnGrace() &&
           _rewardedAdsController.CanConsumeRewardedAd();
}

void BlobsRewardButtonPresenter::Initialize() {
    // Without a remote entry the defaults of the struct apply, not the zeros that the field starts
    // with.
    _settings = _remoteConfig.FindClass<BlobsRewardSettings>(RemoteConfigKeys::BlobsRewardSettings)
                    .value_or(BlobsRewardSettings());
    _view->OnClicked().Subscribe(*this, &BlobsRewardButtonPresenter::OnClicked);
    _gracePeriod.OnGraceEnded.Subscribe(*this, [this] { UpdateView(); });
    UpdateView(true);
    _nextAvailabilityCheckTime = Time::Now() + AvailabilityCheckInterval;
}

void BlobsRewardButtonPresenter::Tick() {
    if (Time::Now() < _nextAvailabilityCheckTime)
        return;
    _nextAvailabilityCheckTime = Time::Now() + AvailabilityCheckInterval;
    UpdateView();
}

void BlobsRewardButtonPresenter::UpdateView(bool immediateHide) {
    if (const LargeNumber amount = RewardAmount(); CanClaim(amount))
        _view->ShowAvailable(amount);
    else if (immediateHide)
        _view->HideImmediate();
    else
        _view->Hide();
}

void BlobsRewardButtonPresenter::OnClicked() {
    // Checked again, because up to 10 seconds may have gone by since the view was last updated.
    if (!CanClaim(RewardAmount()))
        return;
    // Set before the update: it makes CanClaim false, so the button hides and a second click is
    // refused.
    _adInProgress = true;
    UpdateView();
    _rewardedAdsController.ShowRewardedAd(RewardedAdPlacements::BlobsReward,
                                          {*this, &BlobsRewardButtonPresenter::HandleAdResult});
}

void BlobsRewardButtonPresenter::HandleAdResult(bool rewarded) {
    // Cleared first, or UpdateView could not offer the button again after an ad without reward.
    _adInProgress = false;
    if (!rewarded)
        return UpdateView();
    ClaimReward();
    _view->Hide();
    _nextAvailabilityCheckTime = Time::Now() + AvailabilityCheckInterval;
}

void BlobsRewardButtonPresenter::ClaimReward() {
    // Worked out from the progress at this moment, not from the amount on the label.
    _rewardPayer.PayBlobs(RewardAmount());
    // Part seconds round up: a cooldown of 0.5 becomes 1.
    _levelDataProcessor.Data().blobsRewardNextAvailableTime =
        TimeUtils::GetCurrentTime() + CeilToInt(_settings.SafeCooldownSeconds());
    _levelDataProcessor.Process();
}

} // namespace Velkor
