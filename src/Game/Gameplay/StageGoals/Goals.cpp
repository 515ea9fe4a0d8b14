/*
 * Turns one goal configuration into a service that listens to the game and reports a saved counter
 * and a share of the target. `BindStageGoal` picks the class by kind, and the base class then
 * calls its `StartListeners` with a scope that ends with the stage. Most kinds count events or
 * follow an upgrade level, while quick kills and the goal over all others keep state of their own.
 * They all report through `SetProgress`, where a share of 1 means done.
 */
#include "Game/Gameplay/StageGoals/Goals.h"

#include "Game/Core/EnemySystem/DeathListeners.h"
#include "Game/Core/EnemySystem/EnemyConfig.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxListener.h"
#include "Game/Gameplay/StageGoals/StageGoal.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"

namespace Velkor {
namespace {

/// Counts events, and goes on counting once it is done.
class CountingGoal : public StageGoal {
protected:
    // Continues from the saved counter, so a restored goal goes on where it was. The sum is made
    // in double and clamped, as adding 1 to the largest int would overflow. With a target of 50, a
    // count of 49 becomes 50 and a share of 1, and the next event gives 51 and 1.02, which is
    // still done.
    void CountOne() {
        const int count = ClampTo<int>(Count() + 1.0);
        SetProgress(count, Share(count, _goalConfig.target));
    }
};

class KillEnemyGoal final : public CountingGoal {
    void StartListeners(Scope& listening) override {
        _enemyDeathListener.OnEnemyKilled.Subscribe(listening, [this] { CountOne(); });
    }

    EnemyDeathListener& _enemyDeathListener = Inject();
};

class KillGoldenEnemyGoal final : public CountingGoal {
    void StartListeners(Scope& listening) override {
        _enemyDeathListener.OnEnemyKilled.Subscribe(listening, [this](const EnemyPreset& preset) {
            // Other kills leave the counter alone, so they cause no save either.
            if (preset.isGolden)
                CountOne();
        });
    }

    EnemyDeathListener& _enemyDeathListener = Inject();
};

class KillEliteGoal final : public CountingGoal {
    void StartListeners(Scope& listening) override {
        _eliteDeathListener.OnEliteKilled.Subscribe(listening, [this] { CountOne(); });
    }

    EliteDeathListener& _eliteDeathListener = Inject();
};

class AbilityCastGoal final : public CountingGoal {
    void StartListeners(Scope& listening) override {
        _signalBus.Subscribe<AbilityActivatedSignal>(listening, [this] { CountOne(); });
    }
};

class MysteryBoxOpenGoal final : public CountingGoal {
    void StartListeners(Scope& listening) override {
        _mysteryBoxListener.OnBoxOpened.Subscribe(listening, [this] { CountOne(); });
    }

    MysteryBoxListener& _mysteryBoxListener = Inject();
};

/// Follows one of the stage's upgrade levels, which count from 1.
class LevelGoal : public StageGoal {
protected:
    virtual const Reactive<int>& Level() const = 0;
    // Translates a level into the number that is saved. An override must keep `GetProgressText` in
    // step, as that reads the saved number.
    virtual int CountAt(int level) const { return level; }

    IStageProperties& _stageProperties = Inject();

private:
    void StartListeners(Scope& listening) override {
        Level().Subscribe(listening, [this](int level) {
            // Level 1 is the start and earns nothing, so both sides are reduced by 1. For a target
            // of 5, level 3 gives 2 of 4, or 0.5, and level 5 gives 1. A target of 1 or less
            // leaves 0 steps, which `Share` takes as done.
            SetProgress(CountAt(level), Share(level - 1, std::max(_goalConfig.target, 1) - 1));
        });
    }
};

// Saves the upgrades made and not the level, and adds the 1 back for the text: level 3 of 5 is
// saved as 2 and shown as "3 / 5". A fresh record of 0 thus reads as level 1.
class TrapLevelGoal final : public LevelGoal {
    std::string GetProgressText() const override { return FormatProgress(Count() + 1, _goalConfig.target); }
    const Reactive<int>& Level() const override { return _stageProperties.TrapLevel(); }
    int CountAt(int level) const override { return level - 1; }
};

class EnemiesLevelGoal final : public LevelGoal {
    const Reactive<int>& Level() const override { return _stageProperties.EnemyLevel(); }
};

class TrapSpeedLevelGoal final : public LevelGoal {
    const Reactive<int>& Level() const override { return _stageProperties.SpeedLevel(); }
};

/// Keeps the best count of kills within `param1` seconds.
class QuickEnemyKillGoal final : public StageGoal {
    // The singular wording depends on the seconds here, not on the number of kills.
    int WordedCount() const override { return _goalConfig.param1; }

    void StartListeners(Scope& listening) override {
        // Starts from the saved best, so that a smaller burst after a reload does not overwrite
        // it. The timestamps themselves are not saved.
        _highestKillCount = Count();
        _enemyDeathListener.OnEnemyKilled.Subscribe(listening, [this] { CountKill(); });
    }

    void CountKill() {
        const double now = Time::Now();
        _killTimestamps.push_back(now);
        // A kill exactly `param1` seconds old still counts: with 3 seconds, at time 10 a kill at 7
        // stays and one at 6.5 goes.
        std::erase_if(_killTimestamps, [&](double time) { return now - time > _goalConfig.param1; });

        const int kills = static_cast<int>(_killTimestamps.size());
        // Only a new best is reported, so progress does not fall when old kills leave the window.
        if (kills > _highestKillCount) {
            _highestKillCount = kills;
            SetProgress(kills, Share(kills, _goalConfig.target));
        }
        if (kills >= _goalConfig.target) {
            SetProgress(_goalConfig.target, 1);
            // The next burst starts from an empty window, and the kills before it are not counted
            // again.
            _killTimestamps.clear();
        }
    }

    EnemyDeathListener& _enemyDeathListener = Inject();
    std::vector<double> _killTimestamps;
    int _highestKillCount = 0;
};

/// Watches the goals that are listed before it, so it belongs last.
class CompleteAllGoal final : public StageGoal {
    // Leaves out goals of its own kind, which could otherwise wait for themselves.
    static bool IsOther(const StageGoal* goal) { return goal->GoalType() != StageGoals::CompleteAll; }

    std::string GetProgressText() const override {
        return FormatProgress(Count(), static_cast<int>(std::ranges::count_if(_goalRegistry.Goals(), IsOther)));
    }

    void StartListeners(Scope& listening) override {
        // The base class registers a goal after its `StartListeners`, so the registry holds just
        // the goals that started earlier.
        std::ranges::copy_if(_goalRegistry.Goals(), std::back_inserter(_watched), IsOther);
        // Replaces the configured target by the number of watched goals. With 3 of 4 done the
        // share is 0.75, and with none to watch it is 1.
        _goalConfig.target = static_cast<int>(_watched.size());
        for (const StageGoal* goal : _watched)
            goal->Progress().Changed().Subscribe(listening, [this] {
                // Progress also changes on steps that finish nothing, such as a single kill. Those
                // are skipped, as a recount would ask for a save.
                if (DoneCount() != Count())
                    Recount();
            });
        // Takes in the goals that were already done when they were restored.
        Recount();
    }

    int DoneCount() const { return static_cast<int>(std::ranges::count_if(_watched, &StageGoal::IsDone)); }
    void Recount() { SetProgress(DoneCount(), Share(DoneCount(), _goalConfig.target)); }

    std::vector<const StageGoal*> _watched;
};

// The configuration and the index given here fill the injected `_goalConfig` and `_goalIndex` of
// the goal.
template <class Goal>
void Bind(Container& container, const StageGoalConfig& config, int goalIndex) {
    container.Bind<Goal>().template As<StageGoal>().With(config, goalIndex);
}

} // namespace

void BindStageGoal(Container& container, const StageGoalConfig& config, int goalIndex) {
    switch (config.goalType) {
    case StageGoals::CompleteAll: return Bind<CompleteAllGoal>(container, config, goalIndex);
    case StageGoals::EnemyKills: return Bind<KillEnemyGoal>(container, config, goalIndex);
    case StageGoals::EliteKills: return Bind<KillEliteGoal>(container, config, goalIndex);
    case StageGoals::TrapLevel: return Bind<TrapLevelGoal>(container, config, goalIndex);
    case StageGoals::EnemiesLevel: return Bind<EnemiesLevelGoal>(container, config, goalIndex);
    case StageGoals::SpeedLevel: return Bind<TrapSpeedLevelGoal>(container, config, goalIndex);
    case StageGoals::AbilityUses: return Bind<AbilityCastGoal>(container, config, goalIndex);
    case StageGoals::EnemyKillsInSeconds: return Bind<QuickEnemyKillGoal>(container, config, goalIndex);
    case StageGoals::MysteryBoxOpen: return Bind<MysteryBoxOpenGoal>(container, config, goalIndex);
    case StageGoals::GoldenEnemyKills: return Bind<KillGoldenEnemyGoal>(container, config, goalIndex);
    }
    // Each case returns, so this is reached only when none matched. The other goals keep their
    // indexes, and so their saved entries.
    Log::Error("[Stage Goals] Goal {} is of the unknown type {}", goalIndex, static_cast<int>(config.goalType));
}

} // namespace Velkor
