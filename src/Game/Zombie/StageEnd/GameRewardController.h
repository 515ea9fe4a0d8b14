#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class GoldCurrencyController;
class ISessionDatabase;
class PlayerDataProcessor;
class ZombieDataProcessor;

namespace ZombieOutbreak {

/// How a stage ended. Only the first end counts: a base that falls after the stage was won, or a rocket that lands a
/// kill after the base fell, changes nothing of what was paid or shown.
enum class StageOutcome { Playing, Completed, Failed };

/// Pays the gold of a stage as it ends, adds it and the meat left over to the event's totals, and saves.
class GameRewardController final : public Service {
public:
    /// What the stage paid once it has ended; before that, what it would pay now.
    int GetGoldReward() const;
    StageOutcome Outcome() const { return _outcome; }
    bool IsStageOver() const { return _outcome != StageOutcome::Playing; }

    /// Claims the end for `outcome`. False, and nothing paid, when the stage had already ended.
    bool TryEnd(StageOutcome outcome);

private:
    void Initialize() override;
    int CurrentGoldReward() const;
    void PayReward();

    ISessionDatabase& _sessionDatabase = Inject();
    ZombieDataProcessor& _zombieDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    GoldCurrencyController& _goldCurrencyController = Inject();
    SignalBus& _signalBus = Inject();

    StageOutcome _outcome = StageOutcome::Playing;
    int _paidGold = 0;
};

} // namespace ZombieOutbreak
} // namespace Velkor
