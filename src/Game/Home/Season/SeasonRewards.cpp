/*
 * Draws the season's reward track and handles claims on it. The presenter builds one row per free
 * reward a single time, then UpdateView repaints the rows, the progress bar and the endless row
 * from the current level, the pass and the two reward managers, so the views keep no claim state
 * of their own. A tap reaches ClaimFree or ClaimPremium, which ask a manager for the reward and
 * pass it to Claimed for particles, sound, vibration and a repaint. On a premium reward
 * SetStatusView has to run before ToggleLock, since both write the same marks and button.
 */
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Utils/ScreenUtils.h"
#include "Game/Home/Season/SeasonPresenters.h"
#include "Game/Meta/SeasonSystem/SeasonAccess.h"
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"
#include "Game/Meta/SeasonSystem/SeasonLevelManager.h"
#include "Game/Meta/SeasonSystem/SeasonRewardManager.h"
#include "Game/Toolkit/Extensions/ScrollViewFocusFunctions.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"

namespace Velkor {

void SeasonRewardView::SetView(SceneObject& iconInstance, int quantity) {
    // The view destroys the icon it held, so repeated calls don't pile icons up under the root.
    // Each call needs a fresh instance, because passing the held one again would destroy it.
    if (_iconInstance)
        _iconInstance->Destroy();
    _iconInstance = &iconInstance;
    settings.qtyLabel->SetText(std::to_string(quantity));
}

void SeasonRewardView::SetStatusView(SeasonRewardStatus status) {
    settings.button->SetInteractable(status == SeasonRewardStatus::ReadyToClaim);
    settings.readyToClaimView->SetActive(status == SeasonRewardStatus::ReadyToClaim);
    settings.claimedView->SetActive(status == SeasonRewardStatus::Claimed);
}

void SeasonPremiumRewardView::ToggleLock(bool isLocked) {
    lockedView->SetActive(isLocked);
    // Unlocking only removes the lock. The marks and the button keep what SetStatusView last gave
    // them, so the caller must have set the real status first.
    if (!isLocked)
        return;
    settings.readyToClaimView->SetActive(false);
    settings.claimedView->SetActive(false);
    // A tap on a locked reward offers the pass.
    settings.button->SetInteractable(true);
}

void SeasonRewardLevelView::SetLevelStatus(bool isReached) {
    settings.levelImage->SetSprite(isReached ? settings.currentLevelSprite : settings.nextLevelSprite);
    settings.levelLabel->SetStyle(isReached ? settings.levelCurrentTextStyle : settings.levelLockedTextStyle);
}

void SeasonRewardLevelEndlessView::SetEndlessNumber(int value) {
    infinitySymbol->SetActive(false);
    settings.levelLabel->Object().SetActive(true);
    SetLevelView(value);
}

void SeasonRewardProgressBarView::SetLevel(int level) {
    // Linear in the level: with the default 300 per level and a base of 0, level 4 gives a height
    // of 1200.
    rectTransform->SetHeight(baseHeight + heightPerProgress * static_cast<float>(level));
}

// Picks a template by kind and rarity, spawns it under the view's icon root and hands it to
// SetView. The new icon therefore exists before the old one is destroyed. A reward type without a
// case leaves the view untouched.
void SeasonRewardIconPresenter::PresentIntoIcon(SeasonRewardView& view, const SeasonRewardData& reward) {
    const auto spawn = [&](const Template& icon) -> SceneObject& {
        return Instantiate(icon, {.parent = view.RewardIconRoot(), .container = &_container});
    };
    switch (reward.rewardType) {
    case SeasonRewardType::Gold: view.SetView(spawn(_settings.goldIcon), reward.amount); break;
    case SeasonRewardType::Skips: view.SetView(spawn(_settings.skipsIcon), reward.amount); break;
    case SeasonRewardType::Pack: {
        // Any rarity besides Epic and Legendary takes the common icon, so a newly added rarity
        // shows as common until it gets its own branch.
        const Template& icon = reward.rarity == CardRarity::Epic        ? _settings.epicPackIcon
                               : reward.rarity == CardRarity::Legendary ? _settings.legendaryPackIcon
                                                                        : _settings.commonPackIcon;
        view.SetView(spawn(icon), reward.amount);
        break;
    }
    case SeasonRewardType::Card: {
        const CardConfig* card = _cardConfigRegistry.FindCardConfig(reward.cardId);
        // An unknown card id returns before anything is spawned, so the view keeps its previous
        // icon and quantity.
        if (!card)
            return;
        const Template& icon = card->rarity == CardRarity::Epic        ? _settings.epicCardView
                               : card->rarity == CardRarity::Legendary ? _settings.legendaryCardView
                                                                       : _settings.commonCardView;
        SceneObject& instance = spawn(icon);
        if (auto* cardView = instance.GetComponent<SeasonCardIconView>())
            cardView->backgroundImage->SetSprite(card->backgroundSprite);
        view.SetView(instance, reward.amount);
        break;
    }
    }
}

// Connects what can change the track. UpdateView copes with a call before the rows exist: its row
// loop then has nothing to do, and only the bar and the endless row are painted.
void SeasonRewardsPresenter::Initialize() {
    _seasonPagePresenter.OnPageOpen.Subscribe(*this, &SeasonRewardsPresenter::OnSeasonPageOpen);
    _signalBus.Subscribe<ProductPurchasedSignal>(
        *this, [this](const ProductPurchasedSignal& purchase) { OnProductPurchase(purchase.ProductId); });
    _seasonLevel.Level().Subscribe(*this, &SeasonRewardsPresenter::UpdateView);
    _tabsController.ActiveTab.Subscribe(*this, &SeasonRewardsPresenter::OnTabChange);
}

void SeasonRewardsPresenter::OnProductPurchase(const std::string& productId) {
    if (productId == InAppProducts::SeasonPass)
        UpdateView();
}

void SeasonRewardsPresenter::OnTabChange(SeasonTab tab) {
    if (tab == SeasonTab::Rewards)
        _focus = FocusOnActiveLevel();
}

void SeasonRewardsPresenter::RenderRewardLevelViews() {
    // The exchange sets the flag and returns its old value, so only the first call gets past. A
    // second pass would duplicate the rows and subscribe the endless buttons twice, making one tap
    // run the claim twice.
    if (std::exchange(_isRewardViewRendered, true))
        return;
    const SeasonConfig& config = _seasonConfigProvider.Config();
    for (int index = 0; index < std::ssize(config.freePassRewards); ++index) {
        // Levels count from 1 and the lists from 0, so index 0 is level 1. The click handlers
        // capture the level by value, and each row keeps claiming its own.
        const int level = index + 1;
        auto& row = Instantiate<SeasonRewardLevelView>(_settings.rewardLevelViewTemplate,
                                                       {.parent = _settings.rewardsRoot, .container = &_container});
        row.SetLevelView(level);
        row.FreeRewardView().Object().SetName(fmt::format("freeReward{}", level));
        row.PremiumRewardView().Object().SetName(fmt::format("premiumReward{}", level));
        _seasonRewardIconPresenter.PresentIntoIcon(row.FreeRewardView(), config.freePassRewards[index]);
        row.FreeRewardView().OnButtonClick().Subscribe(*this, [this, level] { ClaimFree(level); });
        // A shorter premium list leaves its row without a premium reward.
        if (index < std::ssize(config.premiumPassRewards)) {
            _seasonRewardIconPresenter.PresentIntoIcon(row.PremiumRewardView(), config.premiumPassRewards[index]);
            row.PremiumRewardView().OnButtonClick().Subscribe(*this, [this, level] { ClaimPremium(level); });
        } else {
            row.PremiumRewardView().Object().SetActive(false);
        }
        // Rows are added in level order; UpdateView and FocusOnActiveLevel rely on level n sitting
        // at index n - 1.
        _rewardLevelViews.emplace_back(&row);
    }

    SeasonRewardLevelEndlessView& endless = *_settings.endlessLevelView;
    endless.Object().SetAsLastSibling();
    endless.FreeRewardView().Object().SetName("freeRewardEndless");
    endless.PremiumRewardView().Object().SetName("premiumRewardEndless");
    // Unlike the rows above, the endless buttons read the level at the moment of the tap, since
    // this one row stands for whichever level has been reached.
    endless.FreeRewardView().OnButtonClick().Subscribe(*this, [this] { ClaimFree(_seasonLevel.Level().Value()); });
    endless.PremiumRewardView().OnButtonClick().Subscribe(*this,
                                                          [this] { ClaimPremium(_seasonLevel.Level().Value()); });
    UpdateView();
}

void SeasonRewardsPresenter::UpdateView() {
    const int level = _seasonLevel.Level().Value();
    const bool isLocked = !_seasonPass.IsPremiumPassActive();
    for (int index = 0; index < std::ssize(_rewardLevelViews); ++index) {
        SeasonRewardLevelView& row = *_rewardLevelViews[index];
        const int rowLevel = index + 1;
        row.SetLevelStatus(rowLevel <= level);
        // A reached level that can't be claimed is taken as already claimed. The level test has to
        // come first, or an unreached level that can't be claimed would look claimed too.
        const auto status = [&](const SeasonRewardManager& manager) {
            if (rowLevel > level)
                return SeasonRewardStatus::NotCompleted;
            return manager.CanClaimReward(rowLevel) ? SeasonRewardStatus::ReadyToClaim : SeasonRewardStatus::Claimed;
        };
        row.FreeRewardView().SetStatusView(status(_freeRewardManager));
        // Without the pass the status is forced to NotCompleted, which disables the button;
        // ToggleLock then enables it again so that a tap can reach the offer. Swapping the two
        // calls would leave locked rewards dead to taps.
        row.PremiumRewardView().SetStatusView(isLocked ? SeasonRewardStatus::NotCompleted
                                                       : status(_premiumRewardManager));
        row.PremiumRewardView().ToggleLock(isLocked);
    }
    const auto length = static_cast<int>(_seasonConfigProvider.Config().levelTokenRequirements.size());
    // Levels past the table add no height: with 30 requirements, level 34 still draws the bar for
    // 30.
    _settings.rewardProgressBarView->SetLevel(std::min(level, length));
    UpdateEndlessView();
}

void SeasonRewardsPresenter::UpdateEndlessView() {
    SeasonRewardLevelEndlessView& endless = *_settings.endlessLevelView;
    const SeasonConfig& config = _seasonConfigProvider.Config();
    const int level = _seasonLevel.Level().Value();
    const auto length = static_cast<int>(config.levelTokenRequirements.size());

    // Each repaint spawns both icons anew, and SetView destroys the ones before them.
    _seasonRewardIconPresenter.PresentIntoIcon(endless.FreeRewardView(), _freeRewardManager.GetEndlessReward());
    _seasonRewardIconPresenter.PresentIntoIcon(endless.PremiumRewardView(), _premiumRewardManager.GetEndlessReward());
    const bool isLocked = !_seasonPass.IsPremiumPassActive();
    // With 30 requirements, level 30 still leaves this row unreached, while level 31 makes it show
    // 31 and take its status from the managers.
    if (level > length) {
        endless.SetEndlessNumber(level);
        endless.SetLevelStatus(true);
        const auto status = [level](const SeasonRewardManager& manager) {
            return manager.CanClaimReward(level) ? SeasonRewardStatus::ReadyToClaim : SeasonRewardStatus::Claimed;
        };
        endless.FreeRewardView().SetStatusView(status(_freeRewardManager));
        endless.PremiumRewardView().SetStatusView(isLocked ? SeasonRewardStatus::NotCompleted
                                                           : status(_premiumRewardManager));
    } else {
        endless.FreeRewardView().SetStatusView(SeasonRewardStatus::NotCompleted);
        endless.PremiumRewardView().SetStatusView(SeasonRewardStatus::NotCompleted);
        endless.SetLevelStatus(false);
    }
    endless.PremiumRewardView().ToggleLock(isLocked);
}

Task SeasonRewardsPresenter::FocusOnActiveLevel() {
    const int level = _seasonLevel.Level().Value();
    // With 30 rows, level 30 picks index 29, while levels 0 and 31 both fall back to
    // initialLevelView.
    Ref<SceneObject> target = level >= 1 && level <= std::ssize(_rewardLevelViews)
                                  ? Ref<SceneObject>(&_rewardLevelViews[level - 1]->Object())
                                  : _settings.initialLevelView;
    co_await Delay(Time::Delta() + 0.05f);
    // Tested after the wait rather than before it, as the target may be gone by then or may never
    // have been set.
    if (target)
        co_await ScrollViewFocusFunctions::FocusOnItemAsync(*_settings.rewardsScroll, target->Require<RectTransform>(),
                                                            4, {0, 100});
}

void SeasonRewardsPresenter::ClaimFree(int level) {
    if (!_freeRewardManager.CanClaimReward(level))
        return;
    if (const std::optional<SeasonRewardData> reward = _freeRewardManager.TryClaimReward(level))
        Claimed(*reward);
}

void SeasonRewardsPresenter::ClaimPremium(int level) {
    // The pass is checked before the level, so a locked reward leads to the offer even when its
    // level has not been reached.
    if (!_seasonPass.IsPremiumPassActive()) {
        _premiumOfferPresenter.PresentOffer();
        return;
    }
    if (!_premiumRewardManager.CanClaimReward(level))
        return;
    // An empty result means that nothing was granted, so no effect is played.
    if (const std::optional<SeasonRewardData> reward = _premiumRewardManager.TryClaimReward(level))
        Claimed(*reward);
}

void SeasonRewardsPresenter::Claimed(const SeasonRewardData& reward) {
    ShowCurrencyParticle(reward);
    PlayRewardEffect();
    UpdateView();
}

void SeasonRewardsPresenter::PlayRewardEffect() {
    _audioService.Play(GameAudio::Season::RewardClaim);
    _vibrationManager.Vibrate(VibrationMode::Light);
}

void SeasonRewardsPresenter::ShowCurrencyParticle(const SeasonRewardData& reward) {
    const Vec2 centre = ScreenUtils::GetCenterPosition();
    // The claim has already credited the amount: the counter holds it back until the icons land, so that it climbs
    // to the new amount rather than showing it at once and dropping back at the first icon.
    switch (reward.rewardType) {
    case SeasonRewardType::Gold:
        _goldCurrencyParticle.SetMinusAmount(reward.amount);
        _goldCurrencyParticle.EmitParticles(centre, reward.amount);
        break;
    case SeasonRewardType::Card: _cardIconParticle.EmitParticles(centre, reward.amount); break;
    case SeasonRewardType::Skips:
        _skipAdsCurrencyParticle.SetMinusAmount(reward.amount);
        _skipAdsCurrencyParticle.EmitParticles(centre, reward.amount);
        break;
    // A pack is opened at once, and a kind that this game does not know flies nothing.
    default: break;
    }
}

// SeasonCardIconView and the two preview types have no method bodies above, but are registered
// here along with the rest.
REGISTER_COMPONENT(SeasonRewardView)
REGISTER_COMPONENT(SeasonPremiumRewardView)
REGISTER_COMPONENT(SeasonRewardLevelView)
REGISTER_COMPONENT(SeasonRewardLevelEndlessView)
REGISTER_COMPONENT(SeasonRewardProgressBarView)
REGISTER_COMPONENT(SeasonCardIconView)
REGISTER_COMPONENT(SeasonPassRewardPreviewItem)
REGISTER_COMPONENT(SeasonPassRewardPreviewPopup)

} // namespace Velkor
