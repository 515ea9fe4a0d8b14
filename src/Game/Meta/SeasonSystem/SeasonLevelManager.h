/*
 * Turns the season's token total into a level that others can watch. The level is not counted up
 * but worked out again from the config's requirements whenever the tokens or the config change, so
 * a boost only adds tokens and the level follows.
 */
#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Container.h"

namespace Velkor {

class ISeasonConfigProvider;
class SeasonDataProcessor;
class SeasonTokenCurrency;

class ISeasonLevel {
public:
    virtual ~ISeasonLevel() = default;

    /// 0 until the first requirement is met.
    virtual const Reactive<int>& Level() const = 0;
    /// Requirements are token totals.
    virtual int GetTokenRequirementForCurrentLevel() const = 0;
    virtual int GetTokenRequirementForNextLevel() const = 0;
    /// Adds just the tokens that those levels take, and saves.
    virtual void BoostLevel(int levels) = 0;
};

class SeasonLevelManager : public Service, public ISeasonLevel {
public:
    const Reactive<int>& Level() const override { return _level; }
    int GetTokenRequirementForCurrentLevel() const override { return RequirementOf(_level.Value()); }
    // Added in 64 bits, so the highest int level does not wrap: after 2147483647 comes 2147483648.
    int GetTokenRequirementForNextLevel() const override { return RequirementOf(_level.Value() + int64_t{1}); }
    void BoostLevel(int levels) override;

private:
    void Initialize() override;
    void UpdateLevel();
    int RequirementOf(int64_t level) const;

    SeasonTokenCurrency& _tokens = Inject();
    ISeasonConfigProvider& _configProvider = Inject();
    SeasonDataProcessor& _season = Inject();
    Reactive<int> _level;
};

} // namespace Velkor
