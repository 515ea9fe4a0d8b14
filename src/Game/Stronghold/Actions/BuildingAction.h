#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Container.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/RemoteConfig/RemoteConfigKeys.h"
#include "Game/Core/Stronghold/BuildingActionConfig.h"
#include "Game/Core/Stronghold/BuildingDefinition.h"
#include "Game/Core/TimeTools/Timer.h"

namespace Velkor {

class BricksCurrency;
class IBuildingAccessHandler;
class IBuildingEvents;
class IBuildingProperties;
class IBuildingUpgradeHandler;
class IBuildingViewHandler;
class IUpgradeStartPrevention;
class RewardedAdsController;
class StrongholdBuildings;
struct StrongholdSettings;

class IBuildingAction {
public:
    virtual ~IBuildingAction() = default;

    virtual int BrickCost() const = 0;
    virtual int XpReward() const = 0;
    virtual int Duration() const = 0;
    virtual Velkor::Timer& Timer() = 0;
    virtual void StartAction() = 0;
    virtual void ClaimReward() = 0;
    virtual const Reactive<BuildingActionState>& ActionState() const = 0;
};

class IBuildingActionSkipHandler {
public:
    virtual ~IBuildingActionSkipHandler() = default;

    virtual void SkipAction() = 0;
};

class IActionStartPrevention {
public:
    virtual ~IActionStartPrevention() = default;

    /// While the building upgrades.
    virtual Reactive<bool>& IsActionStartPrevented() = 0;
};

class IActionRewardClaimHandler {
public:
    virtual ~IActionRewardClaimHandler() = default;

    virtual void ClaimReward() = 0;
};

/// A building's timed action: paid in bricks, run on the wall clock, claimed for XP of the building and the town hall.
/// Completion is never saved; it follows from the start and the duration.
class BuildingAction : public Service,
                       public IBuildingAction,
                       public IBuildingActionSkipHandler,
                       public IActionStartPrevention {
public:
    int BrickCost() const override { return _brickCost; }
    int XpReward() const override { return _xpReward; }
    int Duration() const override { return _duration; }
    Velkor::Timer& Timer() override { return _timer; }
    const Reactive<BuildingActionState>& ActionState() const override { return _state; }
    Reactive<bool>& IsActionStartPrevented() override { return _isPrevented; }

    void StartAction() override;
    void ClaimReward() override;
    void SkipAction() override;
    /// Until the next level's parameters.
    void ChangeDuration(int newDuration) { _duration = newDuration; }

protected:
    virtual void UpdateActionParameters(int level) = 0;
    virtual void RestoreState();
    void SetParameters(const BuildingActionParams& params);
    /// Idle, not held back by an upgrade, and at a building that stands.
    bool CanStartAction() const;

    BricksCurrency& _bricks = Inject();
    IBuildingEvents& _events = Inject();
    IBuildingProperties& _properties = Inject();
    const IBuildingAccessHandler& _access = Inject();
    const StrongholdSettings& _strongholdSettings = Inject();
    const BuildingDefinition& _definition = Inject();
    RewardedAdsController& _ads = Inject();
    BuildingActionData& _data = Inject();
    StrongholdDataProcessor& _stronghold = Inject();
    SignalBus& _signalBus = Inject();
    StrongholdBuildings& _buildings = Inject();

private:
    void Initialize() override;
    void ApplySkip();

    Velkor::Timer _timer;
    int _brickCost = 0, _xpReward = 0, _duration = 0;
    Reactive<BuildingActionState> _state{BuildingActionState::NotStarted};
    Reactive<bool> _isPrevented;
};

/// A building never acts and upgrades at once.
class BuildingActionUpgradePreventionHandler : public Service {
private:
    void Initialize() override;
    void Update();

    IBuildingAction& _action = Inject();
    IBuildingUpgradeHandler& _upgrade = Inject();
    IActionStartPrevention& _actionPrevention = Inject();
    IUpgradeStartPrevention& _upgradePrevention = Inject();
};

/// The effect over a building whose action runs.
class BuildingActionVfx : public Component {
public:
    Ref<ParticleSystem> mainParticle;
    FIELDS(mainParticle)
};

/// The squash and the sparkle of a running action.
class BuildingActionVfxPresenter : public Service {
private:
    void Initialize() override;

    IBuildingAction& _action = Inject();
    IBuildingViewHandler& _viewHandler = Inject();
    const BuildingDefinition& _definition = Inject();
    Ref<BuildingActionVfx> _effect;
};

namespace BuildingActionConfigSource {

/// A building's action settings, from the remote record or else from the bundled copy. Valid settings have a level.
template <class Settings>
std::optional<Settings> FetchActionConfig(const IRemoteConfig& remoteConfig,
                                          std::optional<Settings> BuildingActionConfig::* member);

} // namespace BuildingActionConfigSource

} // namespace Velkor

namespace Velkor {

/// The action of a building, in its container: its record, the action itself under all its faces, and what shows it.
/// The building's installer has bound the action's settings already, since its upgrade drawer shows them.
template <class TAction>
void InstallBuildingAction(Container& container, const std::string& buildingId) {
    container.BindMethod([buildingId](Container& building) -> BuildingActionData& {
        return building.Resolve<StrongholdDataProcessor>().Data().GetActionData(buildingId);
    });
    container.Bind<TAction>()
        .template As<IBuildingAction>()
        .template As<IBuildingActionSkipHandler>()
        .template As<IActionStartPrevention>();
    container.Bind<BuildingActionUpgradePreventionHandler>();
    container.Bind<BuildingActionVfxPresenter>();
}

} // namespace Velkor
