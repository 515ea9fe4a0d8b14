/*
 * Puts the session's meat on screen and lets the player gain and spend it. The free meat handler
 * pays once for a watched ad and raises an event that hides its button. The upgrade buttons take
 * level, price and limit from the upgrade controller and the level view, and make the purchase
 * before the shared button code reacts to the click. Two installers bind the currency and the
 * flying particles that these depend on.
 */
#include "Game/Zombie/Meat/Meat.h"

#include "Engine/UI/Input.h"
#include "Engine/UI/UI.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/UI/UpgradeButtons/LevelUpgradeButton.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"
#include "Game/Widgets/Currencies/CurrencyView.h"
#include "Game/Zombie/Level/ZombieLevelServices.h"
#include "Game/Zombie/Meat/LevelUpgradesController.h"

namespace Velkor::ZombieOutbreak {

const Reactive<LargeNumber>& MeatCurrencyController::SubscriptionTarget() const {
    return _sessionDatabase.Blobs();
}

// Worked out afresh on each call from the base health level, so the button's label and the payout
// agree as long as that level stays put.
int FreeMeatHandler::GetMeatAmount() const {
    return IdleUtils::ZombieEvent::GetRvMeatAmount(_zombieDataProcessor.Data().baseHealthLevel);
}

// Asking for an ad claims nothing yet. The flag is set only in `OnAdResult`, so a player who did
// not earn the reward can try again.
void FreeMeatHandler::WatchAdForReward() {
    if (_isClaimed)
        return;
    _rewardedAdsController.ShowRewardedAd(RewardedAdPlacements::FreeMeat, {*this, &FreeMeatHandler::OnAdResult});
}

// The order of the test matters: an unearned result returns before the exchange, and so leaves the
// claim open.
void FreeMeatHandler::OnAdResult(bool earned) {
    // An ad reported twice, or late, still pays once.
    if (!earned || std::exchange(_isClaimed, true))
        return;
    const int amount = GetMeatAmount();
    // Held back before the balance grows, or the counter would jump ahead of the particles. With
    // 100 meat and a reward of 50 the balance becomes 150, but the counter stays at 100 until the
    // lumps land.
    _meatParticle.SetMinusAmount(amount);
    _sessionDatabase.AddMeat(amount);
    OnMeatClaimed.Raise();
    _meatParticle.EmitParticles(Input::Current().Position(), amount);
}

/// Never shows less than nothing, whatever is in the air.
class MeatsView final : public CurrencyView<LargeNumber> {
    ICurrency<LargeNumber>& TargetCurrency() const override { return *_meat; }
    void OnCurrencyUpdate(LargeNumber value) override {
        // Meat can be spent while some is still flying: a balance of 30 with 50 in the air gives
        // -20, shown as 0.
        UpdateText(LargeNumberExtensions::ToFormattedNumberString(std::max<LargeNumber>(value, 0)));
    }

    Injected<MeatCurrencyController> _meat{this};
};

class FreeMeatButton final : public Component {
public:
    struct Settings {
        Ref<CommonButton> button;
        Ref<Label> meatsLabel;
        FIELDS(button, meatsLabel)
    };

    Settings settings;
    FIELDS(settings)

private:
    void HandleCreated() override {
        settings.meatsLabel->SetText(std::to_string(_handler->GetMeatAmount()));
        // Meat is of no use once the stage is over, so it is not worth an ad or a ticket then.
        settings.button->OnClickEvent.Subscribe(*this, [this] {
            if (!_isStageOver)
                _handler->WatchAdForReward();
        });
        // The whole object goes, since the handler pays only once.
        _handler->OnMeatClaimed.Subscribe(*this, [this] { Object().SetActive(false); });
        // Won or lost, the flag stays set. It stops new requests only; an ad already running when
        // the stage ends still pays through the handler.
        _signalBus->Subscribe<ZombieStageFailedSignal>(*this, [this] { _isStageOver = true; });
        _signalBus->Subscribe<ZombieStageCompleteSignal>(*this, [this] { _isStageOver = true; });
    }

    Injected<FreeMeatHandler> _handler{this};
    Injected<SignalBus> _signalBus{this};
    bool _isStageOver = false;
};

class AddTurretButton final : public LevelUpgradeButton {
    const Reactive<int>& UpgradeLevel() const override { return _upgrades->TrapLevel(); }
    LargeNumber GetUpgradeCost() const override { return _upgrades->GetTrapCost(); }
    // Levels start at 1, so a view with six traps allows five purchases. The limit lives in the
    // button, as `UpgradeTrap` itself checks none.
    bool IsMaxLevel() const override { return UpgradeLevel().Value() >= _levelView->TotalTraps(); }

    void OnClick() override {
        // Buys first, so the base class's click handling runs with the meat already spent and the
        // level raised.
        _upgrades->UpgradeTrap();
        LevelUpgradeButton::OnClick();
    }

    Injected<LevelUpgradesController> _upgrades{this};
    Injected<LevelView> _levelView{this};
};

class AddDamageButton final : public LevelUpgradeButton {
    const Reactive<int>& UpgradeLevel() const override { return _handler->DamageLevel(); }
    LargeNumber GetUpgradeCost() const override { return _handler->GetDamageCost(); }
    // At 50 the button counts as maxed, after 49 purchases from level 1.
    bool IsMaxLevel() const override { return UpgradeLevel().Value() >= LevelUpgradesController::MaxDamageLevel; }

    void OnClick() override {
        _handler->UpgradeDamage();
        LevelUpgradeButton::OnClick();
    }

    Injected<IDamageUpgradeHandler> _handler{this};
};

class AddFireRateButton final : public LevelUpgradeButton {
    const Reactive<int>& UpgradeLevel() const override { return _upgrades->SpeedLevel(); }
    LargeNumber GetUpgradeCost() const override { return _upgrades->GetSpeedCost(); }
    // The limit comes from the level's view, unlike the fixed one for damage, so it can differ
    // between levels.
    bool IsMaxLevel() const override { return UpgradeLevel().Value() >= _levelView->MaxTrapSpeed(); }

    void OnClick() override {
        _upgrades->UpgradeSpeed();
        LevelUpgradeButton::OnClick();
    }

    Injected<LevelUpgradesController> _upgrades{this};
    Injected<LevelView> _levelView{this};
};

/// The meat counter and its flying meat.
class CurrencyInstaller final : public Installer {
    void InstallBindings(Container& container) override {
        // Bound under its own type, which `MeatsView` injects, and as the general currency for
        // code that knows only the interface.
        container.Bind<MeatCurrencyController>().As<MeatCurrencyController, ICurrency<LargeNumber>>();
    }
};

/// The meat that flies to its counter from kills and ads, and the gold that flies to its own as a stage ends.
class UIInstaller final : public Installer {
public:
    Ref<ParticleAttraction> meatParticleAttraction;
    Ref<ParticleAttraction> goldParticleAttraction;
    FIELDS(meatParticleAttraction, goldParticleAttraction)

private:
    void InstallBindings(Container& container) override {
        // Each particle type gets its own attraction; swapping the two would send meat to the gold
        // counter.
        container.Bind<MeatCurrencyParticle>().With(meatParticleAttraction);
        container.Bind<GoldCurrencyParticle>().With(goldParticleAttraction);
    }
};

REGISTER_COMPONENT(MeatsView)
REGISTER_COMPONENT(FreeMeatButton)
REGISTER_COMPONENT(AddTurretButton)
REGISTER_COMPONENT(AddDamageButton)
REGISTER_COMPONENT(AddFireRateButton)

} // namespace Velkor::ZombieOutbreak

namespace Velkor {
REGISTER_COMPONENT(ZombieOutbreak::CurrencyInstaller)
REGISTER_COMPONENT(ZombieOutbreak::UIInstaller)
} // namespace Velkor
