/*
 * Defines the offers of a level and binds them together with the controller that times them. One
 * offer pays gold and the others start a bonus through `BonusRewardOffer`. The controller adds to
 * the base timer a saved countdown and a pause while the stage's end is shown. The base class
 * receives the offers as a list of `RewardOffer`, so the bindings decide what can be put up.
 */
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Gameplay/BonusSystem/GameBonuses.h"
#include "Game/Gameplay/RewardOffers/RewardOffer.h"
#include "Game/Gameplay/RewardOffers/RewardOffersBase.h"
#include "Game/Gameplay/RewardPayer.h"
#include "Game/Gameplay/UI/StageComplete/StageCompletePresenter.h"

namespace Velkor {
namespace {

class GoldRewardOffer final : public RewardOffer {
    // Gold is on offer from level 2 on.
    bool IsClaimable() const override { return _levelDataProcessor.Data().currentLevel > 1; }
    std::string GetRewardText() const override { return std::to_string(_goldAmount); }
    const char* PlacementName() const override { return RewardedAdPlacements::Golds; }

    void ApplyReward() override {
        _rewardPayer.PayGold(_goldAmount);
        // `PayGold` leaves saving to its caller, so the credit is followed by this.
        _playerDataProcessor.Process();
    }

    // The bounds belong to the higher step: stage 4 gives 10, stage 5 gives 25, stage 10 gives 50
    // and stage 20 gives 100.
    static int GoldAmountAt(int stage) { return stage < 5 ? 10 : stage < 10 ? 25 : stage < 20 ? 50 : 100; }

    LevelDataProcessor& _levelDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    RewardPayer& _rewardPayer = Inject();
    // Fixed when the offer is created, so the amount on the label is the amount paid. It reads
    // `_levelDataProcessor`, which must stay declared above it because members are initialized in
    // that order.
    const int _goldAmount = GoldAmountAt(_levelDataProcessor.Data().currentLevel);
};

class DoubleGateRewardOffer final : public BonusRewardOffer<DoubleGateBonus> {
    const char* PlacementName() const override { return RewardedAdPlacements::DoubleGate; }
};

class DoubleEarningsRewardOffer final : public BonusRewardOffer<DoubleEarningsBonus> {
    const char* PlacementName() const override { return RewardedAdPlacements::DoubleEarnings; }
};

/// The stage's end, while on the screen, comes before any offer.
class RewardOffersController final : public RewardOffersBase, public ISavedSession {
    // Works on either side of `Initialize`: a timer started earlier is left alone there, and one
    // started later replaces the full interval.
    void LoadSession(const SavedSessionData& sessionData) override { StartTimer(sessionData.RewardOfferTimeLeft); }
    void SaveSession(SavedSessionData& sessionData) override { sessionData.RewardOfferTimeLeft = RemainingTime(); }
    bool IsHeldBack() const override { return _stageComplete.IsShown(); }

    const StageCompletePresenter& _stageComplete = Inject();
};

} // namespace

namespace Gameplay {

class RewardOffersInstaller final : public Installer {
public:
    RewardOffersBase::Settings settings;
    FIELDS(settings)

private:
    void InstallBindings(Container& container) override {
        // The order of these three bindings sets the offers' indexes: 0 for gold, 1 for the gate,
        // 2 for the earnings. The popups and icons in `settings` must follow it.
        container.Bind<GoldRewardOffer>().As<IRewardOffer, RewardOffer>();
        container.Bind<DoubleGateRewardOffer>().As<IRewardOffer, RewardOffer>();
        container.Bind<DoubleEarningsRewardOffer>().As<IRewardOffer, RewardOffer>();
        // The `ISavedSession` binding lets the controller take part in saving and loading.
        container.Bind<RewardOffersController>().As<RewardOffersBase, ISavedSession>().With(settings);
    }
};

} // namespace Gameplay

REGISTER_COMPONENT(Gameplay::RewardOffersInstaller)

} // namespace Velkor
