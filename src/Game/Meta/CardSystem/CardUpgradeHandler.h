#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Inject/Container.h"
#include "Game/Core/RemoteConfig/RemoteConfigKeys.h"

namespace Velkor {

class DeckDataProcessor;
class IRemoteConfig;
class PlayerDataProcessor;

/// Entry n of each list is the price of going from level n to the next. Levels start at 1.
struct CardCostConfig {
    std::vector<int> quantity;
    std::vector<int> gold;
    FIELDS(quantity, gold)
    void Check() const;
};

/// Raises cards by one family's prices, which it reads once, at start-up.
class CardUpgradeHandler : public Service {
public:
    static constexpr int MaxLevel = 25;

    /// In gold and in copies; -1 for a level that the table does not have.
    int GetUpgradeCost(int cardLevel) const;
    int GetQuantityCost(int cardLevel) const;

    bool CanUpgrade(const std::string& cardId) const;
    /// A free upgrade takes no gold and checks nothing, but still uses up the copies.
    void UpgradeCard(const std::string& id, bool forFree = false);
    /// Asks of every card in the deck, whatever its family.
    bool IsAnyUpgradeAvailable() const;

private:
    void Initialize() override;
    /// Read once, at the start.
    CardCostConfig FetchCosts() const;
    virtual const char* CostsKey() const = 0;

    IRemoteConfig& _remoteConfig = Inject();
    SignalBus& _signalBus = Inject();
    DeckDataProcessor& _deckDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    CardCostConfig _cardCostConfig;
};

class AbilityUpgradeHandler : public CardUpgradeHandler {
    const char* CostsKey() const override { return RemoteConfigKeys::AbilityUpgradeCosts; }
};

class TubeUpgradeHandler : public CardUpgradeHandler {
    const char* CostsKey() const override { return RemoteConfigKeys::TubeUpgradeCosts; }
};

class TrapCardUpgradeHandler : public CardUpgradeHandler {
    const char* CostsKey() const override { return RemoteConfigKeys::TrapUpgradeCosts; }
};

} // namespace Velkor
