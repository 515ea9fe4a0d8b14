#pragma once

#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Home/Cards/CardUpgradeView.h"

namespace Velkor {

class DeckDataProcessor;
class IAbilityStatsProvider;
class IAudioService;
class IVibrationManager;

/// Celebrates an upgrade that has been made. The families share the view, and only the presenting one listens to it.
template <class TCard>
class CardUpgradePresenter : public Service {
public:
    /// The player has moved on, and the view is gone.
    Event<> OnContinue;

    /// `cardCost` is the copies that the upgrade took. Ends when the view is gone.
    Task Present(std::string cardId, int cardCost);

protected:
    /// In the order in which they are revealed.
    using StatRows = std::pair<Ref<CardUpgradedStatView>, Ref<CardUpgradedStatView>>;

    /// Fills the family's rows with the step up to `level`.
    virtual StatRows PresentConfigView(const TCard& config, int level) = 0;

    Ref<CardUpgradeView> _view = Inject();

private:
    Task Animate(int level, int cardCost, StatRows rows);
    Task AnimateConfigView(StatRows rows);

    CardConfigRegistry<TCard>& _registry = Inject();
    DeckDataProcessor& _deckDataProcessor = Inject();
    IAudioService& _audioService = Inject();
    IVibrationManager& _vibrationManager = Inject();
};

extern template class CardUpgradePresenter<AbilityConfig>;
extern template class CardUpgradePresenter<TubeConfig>;
extern template class CardUpgradePresenter<TrapConfig>;

class AbilityUpgradePresenter : public CardUpgradePresenter<AbilityConfig> {
    StatRows PresentConfigView(const AbilityConfig& config, int level) override;

    IAbilityStatsProvider& _stats = Inject();
};

class TubeUpgradePresenter : public CardUpgradePresenter<TubeConfig> {
    StatRows PresentConfigView(const TubeConfig& config, int level) override;
};

class TrapUpgradePresenter : public CardUpgradePresenter<TrapConfig> {
    StatRows PresentConfigView(const TrapConfig& config, int level) override;
};

} // namespace Velkor
