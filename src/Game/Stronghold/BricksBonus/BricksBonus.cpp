/*
 * Runs the offer of free bricks from its saved record to the pile, the popup and the payout. The
 * controller decides at initialization whether an offer stands, and announces its amount. The
 * presenter turns that into the pile; a click on it opens the popup, whose claim button asks the
 * controller for an ad. An earned reward adds the bricks, and the claim event then plays the
 * particles and hides both views. The controller never touches the views, and the presenter never
 * touches the record.
 */
#include "Game/Stronghold/BricksBonus/BricksBonus.h"

#include "Engine/Engine.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Core/Utils/ScreenUtils.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"

namespace Velkor {

// An offer made at 10000 ends at 13600 and is still shown at exactly that second. Opened at 13601,
// the scene only postpones it to 17201, and a new offer needs a later opening, after that second.
void BricksBonusController::Initialize() {
    BricksBonusData& bonus = _stronghold.Data().bricksBonusData;
    const uint64_t now = TimeUtils::GetCurrentTime();
    if (bonus.isBonusActive) {
        if (bonus.endTime >= now)
            _onBonusCreated.Raise(bonus.bricksAmount);
        else
            Postpone();
        return;
    }
    if (bonus.nextShowTime < now) {
        bonus.isBonusActive = true;
        // The amount is stored with the offer, so a restored offer shows and pays what it was
        // created with.
        bonus.bricksAmount = BonusBricks;
        bonus.endTime = now + CycleSeconds;
        // The stream replays, so the presenter hears the offer even if it subscribes after this.
        _onBonusCreated.Raise(bonus.bricksAmount);
        _stronghold.Process();
    }
}

void BricksBonusController::WatchAdForBonus() {
    _rewardedAds.ShowRewardedAd(std::string(RewardedAdPlacements::StrongholdBricksSupply), {*this, [this](bool earned) {
                                                                                                if (earned)
                                                                                                    Claim();
                                                                                            }});
}

// The end time is not checked again, so an offer that was standing when the scene opened can be
// claimed for as long as it stays active. Postpone clears the flag, which is what stops a second
// payout.
void BricksBonusController::Claim() {
    BricksBonusData& bonus = _stronghold.Data().bricksBonusData;
    // The ad may report its reward twice, or after the scene has taken the offer away.
    if (!bonus.isBonusActive)
        return;
    const int amount = bonus.bricksAmount;
    _bricks.Add(amount);
    _onRewardClaimed.Raise(amount);
    Postpone();
}

void BricksBonusController::DisableBonus() {
    _onBonusCreated.Raise(0);
    Postpone();
}

// The wait counts from now and not from the offer's end time, so a late claim moves the next offer
// back with it.
void BricksBonusController::Postpone() {
    BricksBonusData& bonus = _stronghold.Data().bricksBonusData;
    bonus.isBonusActive = false;
    bonus.nextShowTime = TimeUtils::GetCurrentTime() + CycleSeconds;
    _stronghold.Process();
}

void BricksBonusView::Show() {
    Object().SetActive(true);
    // The scale starts from zero on each showing, since an earlier one left it at full size. The
    // easing overshoots full size a little before it settles.
    meshTransform->SetLocalScale(0.0f);
    Tween::Scale(meshTransform, 1, showSeconds, Ease::OutBack);
}

void BricksBonusView::HandlePointerDown() {
    Tween::Scale(meshTransform, pressedScale, pressSeconds, Ease::OutSine);
}

// The pile springs back whether or not the release counts as a click, or it would stay pressed.
void BricksBonusView::HandlePointerUp(bool invokeClick) {
    if (invokeClick)
        onClick.Raise();
    Tween::Scale(meshTransform, 1, pressSeconds, Ease::OutSine);
}

void BricksBonusPopupView::SetView(int bricks) {
    bricksLabel->SetText(IntegerExtensions::ToFormattedNumberString2(bricks));
}

void BricksBonusPresenter::Initialize() {
    BricksBonusView& pile = *_settings.bricks3DView;
    BricksBonusPopupView& popup = *_settings.popupView;
    // The lambdas capture the views themselves through these references, not locals of this
    // method, so they remain usable after it returns for as long as the views exist.
    _bonus.OnBonusCreated().Subscribe(*this, [&pile, &popup](int bricks) {
        if (bricks == 0) {
            pile.Hide();
            return;
        }
        pile.Show();
        popup.SetView(bricks);
    });
    _bonus.OnRewardClaimed().Subscribe(*this, [this, &pile, &popup](int bricks) {
        _particle.SetMinusAmount(bricks);
        _particle.EmitParticles(ScreenUtils::GetCenterPosition(), LargeNumber(bricks));
        pile.Hide();
        popup.Hide();
    });
    // The click only opens the popup; the ad waits for the claim button, and the popup stays open
    // until the reward is claimed or the player dismisses it.
    pile.onClick.Subscribe(*this, [&popup] { popup.Show(); });
    popup.claimButton->OnClickEvent.Subscribe(*this, [this] { _bonus.WatchAdForBonus(); });
    popup.dismissButton->OnClickEvent.Subscribe(*this, [&popup] { popup.Hide(); });
}

/// The bricks supply of the stronghold scene.
class BricksBonusInstaller : public Installer {
public:
    BricksBonusPresenter::Settings brickBonusPresenterSettings;
    FIELDS(brickBonusPresenterSettings)

    void InstallBindings(Container& container) override {
        container.Bind<BricksBonusController>().As<IBricksBonus>();
        container.Bind<BricksBonusPresenter>().With(brickBonusPresenterSettings);
    }
};

REGISTER_COMPONENT(BricksBonusView)
REGISTER_COMPONENT(BricksBonusPopupView)
REGISTER_COMPONENT(BricksBonusInstaller)

} // namespace Velkor
