/*
 * Times the reward offers and puts them up. `Tick` counts the interval down and calls
 * `TryShowOffer`, which picks a claimable offer and creates its popup; a dismissal creates the
 * icon for the same offer. One index ties an offer to its popup and icon templates, so the three
 * lists must agree in order and length.
 */
#include "Game/Gameplay/RewardOffers/RewardOffersBase.h"

#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Gameplay/RewardOffers/RewardOffer.h"
#include "Game/Gameplay/RewardOffers/RewardOfferViews.h"
#include "Game/Services/Advertisement/IGracePeriod.h"

namespace Velkor {

/// With less, each popup would come before the last has gone, and wall the level off.
constexpr float ShortestInterval = 5;

void RewardOffersBase::StartTimer(float value) {
    _remainingTime = value;
    _isTimerStarted = true;
}

void RewardOffersBase::Initialize() {
    // A remote value of 2 becomes 5, while 30 stays 30.
    _rvInterval = std::max(_remoteConfig.GetFloat(RemoteConfigKeys::RvInterval), ShortestInterval);
    if (!_isTimerStarted)
        StartTimer(_rvInterval);
}

void RewardOffersBase::Tick() {
    // During the grace period the countdown stands still and keeps what was left.
    if (!_isTimerStarted || _gracePeriod.IsOnGrace())
        return;
    _remainingTime -= Time::Delta();
    if (_remainingTime < 0) {
        // Refilled before the attempt, so a turn that shows nothing waits a whole interval instead
        // of trying again in the next frame.
        _remainingTime = _rvInterval;
        TryShowOffer();
    }
}

void RewardOffersBase::Withdraw() {
    // A popup that is already on its way out is not hidden twice.
    if (_activePopup && !_activePopup->IsDismissing())
        _activePopup->Hide();
    _settings.iconRvRoot->SetActive(false);
}

void RewardOffersBase::TryShowOffer() {
    if ((_activePopup && !_activePopup->IsDismissing()) || IsHeldBack())
        return;
    const std::optional<int> picked = PickOffer();
    if (!picked)
        return Log::Error("[Reward Offer System] Unable to show reward offer, none of them are claimable.");

    const int index = _lastRewardIndex = *picked;
    _activePopup = CreateView(_settings.popups.at(index), _settings.popupRvRoot, index).Require<RewardOfferPopupView>();
    // The index is captured by value, so the icon matches the popup that was dismissed.
    _activePopup->OnRewardDismissed.Subscribe(
        *this, [this, index] { CreateView(_settings.icons.at(index), _settings.iconRvRoot, index); });
    _activePopup->Show();
}

std::optional<int> RewardOffersBase::PickOffer() const {
    std::vector<int> claimable;
    for (int index = 0; index < std::ssize(_rewardOffers); ++index)
        if (_rewardOffers[index]->IsClaimable())
            claimable.push_back(index);
    if (claimable.empty())
        return std::nullopt;
    // With 0, 1 and 2 claimable and 1 shown last, the pick is between 0 and 2. If only 1 is
    // claimable it stays, and the initial -1 removes nothing.
    if (claimable.size() > 1)
        std::erase(claimable, _lastRewardIndex);
    return Random::Pick(claimable);
}

SceneObject& RewardOffersBase::CreateView(const Template& source, Ref<SceneObject> parent, int offerIndex) const {
    const auto bindOffer = [&](Container& container) { container.BindInstance(*_rewardOffers[offerIndex]); };
    return Instantiate(source, {.parent = parent, .bindings = bindOffer});
}

} // namespace Velkor
