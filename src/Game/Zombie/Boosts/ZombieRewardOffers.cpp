/*
 * Puts the shield and supply bonuses on offer during a zombie stage. The installer binds one offer
 * for each bonus, tied to its ad placement, and the controller that runs them with the installer's
 * settings. The controller listens for the stage's failure and completion, and either one ends the
 * offers. BonusInstaller binds the bonuses themselves separately, and the offers and timer views
 * name them by type.
 */
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Gameplay/BonusSystem/UI/BonusTimerView.h"
#include "Game/Gameplay/RewardOffers/RewardOffer.h"
#include "Game/Gameplay/RewardOffers/RewardOffersBase.h"
#include "Game/Zombie/Boosts/ZombieBonuses.h"

namespace Velkor::ZombieOutbreak {

void BonusInstaller::Install(Container& container) {
    container.Bind<BaseShieldBonus>().As<BaseShieldBonus, IGameBonus>();
    container.Bind<SupplyBoostBonus>().As<SupplyBoostBonus, IGameBonus>();
}

class BaseShieldRewardOffer final : public BonusRewardOffer<BaseShieldBonus> {
    const char* PlacementName() const override { return RewardedAdPlacements::BaseShield; }
};

class SupplyBoostRewardOffer final : public BonusRewardOffer<SupplyBoostBonus> {
    const char* PlacementName() const override { return RewardedAdPlacements::SupplyBoost; }
};

/// Offers stop for good once the stage has ended either way, and one still on show goes: a bonus for a stage that is
/// over is worth nothing, and would cost an ad or a ticket.
class ZombieRewardOffersController final : public RewardOffersBase {
    void Initialize() override {
        // The base sets itself up first; without this call the override would replace that setup
        // altogether.
        RewardOffersBase::Initialize();
        _signalBus.Subscribe<ZombieStageFailedSignal>(*this, [this] { StopForGood(); });
        _signalBus.Subscribe<ZombieStageCompleteSignal>(*this, [this] { StopForGood(); });
    }

    void StopForGood() {
        StopTimer();
        Withdraw();
    }

    SignalBus& _signalBus = Inject();
};

class RewardOffersInstaller final : public Installer {
public:
    RewardOffersBase::Settings settings;
    FIELDS(settings)

private:
    void InstallBindings(Container& container) override {
        // Both offers go under the same two interfaces, so code that asks for those need not know
        // the bonus types.
        container.Bind<BaseShieldRewardOffer>().As<IRewardOffer, RewardOffer>();
        container.Bind<SupplyBoostRewardOffer>().As<IRewardOffer, RewardOffer>();
        // Eager, because the controller acts on signals and would hear none before it exists.
        container.Bind<ZombieRewardOffersController>().As<RewardOffersBase>().With(settings).Eager();
    }
};

class BaseShieldTimerView final : public BonusTimerView<BaseShieldBonus> {
    bool IsInfinite() const override { return false; }
};

class SupplyBoostTimerView final : public BonusTimerView<SupplyBoostBonus> {
    bool IsInfinite() const override { return false; }
};

REGISTER_COMPONENT(BaseShieldTimerView)
REGISTER_COMPONENT(SupplyBoostTimerView)

} // namespace Velkor::ZombieOutbreak

namespace Velkor {
REGISTER_COMPONENT(ZombieOutbreak::RewardOffersInstaller)
} // namespace Velkor
