#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Container.h"

namespace Velkor {

class ICurrentLevel;
class ISeasonConfigProvider;
class SeasonDataProcessor;

/// The season is open, and the player has reached its stage. False until the configuration has been fetched.
class SeasonAccessHandler : public Service {
public:
    const Reactive<bool>& CanAccessSeason() const { return _canAccessSeason; }

private:
    void Initialize() override;
    void UpdateAccess();

    SignalBus& _signalBus = Inject();
    ISeasonConfigProvider& _configProvider = Inject();
    ICurrentLevel& _currentLevel = Inject();
    Reactive<bool> _canAccessSeason;
};

class ISeasonPass {
public:
    virtual ~ISeasonPass() = default;

    virtual bool IsPremiumPassActive() const = 0;
    virtual void ActivatePremiumPass() = 0;
};

class SeasonPremiumPassHandler : public ISeasonPass {
public:
    bool IsPremiumPassActive() const override;
    void ActivatePremiumPass() override;

private:
    SeasonDataProcessor& _season = Inject();
};

} // namespace Velkor
