/*
 * Models one stronghold building: its level and experience, whether it stands, its construction,
 * its timed upgrade and the camera's focus on it. The services share the building's saved record
 * and call Process on the stronghold data after changing it. Experience fills the bar, CanUpgrade
 * then allows an upgrade, and the timer's completion raises the level and empties the bar.
 * BuildingProperties is also the event hub, through which the camera and construction services
 * announce what they did.
 */
#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Core/Streams.h"
#include "Engine/Inject/Container.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Stronghold/BuildingDefinition.h"
#include "Game/Core/Stronghold/BuildingSettingsSource.h"
#include "Game/Core/TimeTools/Timer.h"

namespace Velkor {

class IAudioService;
class IBuildingViewHandler;
class ICurrentLevel;
class IStrongholdSettings;
class ITouchBlocker;
class PlayerDataProcessor;
class RewardedAdsController;
class StrongholdCamera;

class IBuildingEvents {
public:
    virtual ~IBuildingEvents() = default;

    /// A late subscriber first hears every level reached in this visit.
    virtual const Replay<int>& OnLevelUp() const = 0;
    /// The XP before and after.
    virtual const Event<int, int>& OnXpGain() const = 0;
    virtual const Event<>& OnBuildingFocus() const = 0;
    virtual const Event<>& OnBuildingUnfocus() const = 0;
    virtual const Event<>& OnBuildingConstructed() const = 0;
};

class IBuildingProperties {
public:
    virtual ~IBuildingProperties() = default;

    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual const Reactive<int>& Xp() const = 0;
    virtual int XpForLevelUp() const = 0;
    /// What overflows the bar is lost.
    virtual void AddXp(int value) = 0;
    // Empties the bar without raising OnXpGain; only the reactive value tells of it.
    virtual void ResetXp() = 0;
    // Checks neither the experience nor the maximum level, which are conditions of CanUpgrade, and
    // leaves the experience to ResetXp.
    virtual void LevelUp() = 0;
};

/// A building's level and experience, kept in its saved record.
class BuildingProperties : public Service, public IBuildingProperties, public IBuildingEvents {
public:
    int Level() const override { return _level; }
    int MaxLevel() const override { return _settings.MaxLevel(); }
    const Reactive<int>& Xp() const override { return _xp; }
    int XpForLevelUp() const override { return _xpForLevelUp; }
    // With a bar of 100 and 90 in it, adding 25 stops at 100 and raises the event with 90 and 100.
    // A negative value stops at 0.
    void AddXp(int value) override;
    void ResetXp() override;
    void LevelUp() override;

    const Replay<int>& OnLevelUp() const override { return _onLevelUp; }
    const Event<int, int>& OnXpGain() const override { return _onXpGain; }
    const Event<>& OnBuildingFocus() const override { return _onFocus; }
    const Event<>& OnBuildingUnfocus() const override { return _onUnfocus; }
    const Event<>& OnBuildingConstructed() const override { return _onConstructed; }

    // The raising methods are on the class and not on its interfaces, so a service must inject
    // BuildingProperties itself to announce anything; listeners see only the streams.
    void RaiseFocus() { _onFocus.Raise(); }
    void RaiseUnfocus() { _onUnfocus.Raise(); }
    void RaiseConstructed() { _onConstructed.Raise(); }

private:
    void Initialize() override;

    BuildingData& _data = Inject();
    const IBuildingSettings& _settings = Inject();
    StrongholdDataProcessor& _stronghold = Inject();
    // Level and experience mirror the saved record, which Initialize loads. A change must go to
    // both, or the next visit brings the old value back.
    int _level = 1;
    Reactive<int> _xp;
    int _xpForLevelUp = 0;
    Replay<int> _onLevelUp;
    Event<int, int> _onXpGain;
    Event<> _onFocus, _onUnfocus, _onConstructed;
};

// The two states are never true together, and both are false below the unlock stage.
class IBuildingAccessHandler {
public:
    virtual ~IBuildingAccessHandler() = default;

    /// The stage is reached and it stands.
    virtual bool IsBuildingUnlocked() const = 0;
    /// The stage is reached and it waits to be built.
    virtual bool IsReadyToBuild() const = 0;
    // Marks the building as built and works the status out again, which below the unlock stage
    // would mark it as not built once more.
    virtual void StartBuilding() = 0;
};

class BuildingAccessHandler : public Service, public IBuildingAccessHandler {
public:
    bool IsBuildingUnlocked() const override { return _isUnlocked; }
    bool IsReadyToBuild() const override { return _isReadyToBuild; }
    void StartBuilding() override;

private:
    void Initialize() override { UpdateBuildingStatus(); }
    // Runs at initialization and after StartBuilding, so a stage reached in between is not noticed
    // by itself. A building with unlock stage 0 is never left waiting: it is marked as built here.
    void UpdateBuildingStatus();

    BuildingData& _data = Inject();
    const IBuildingSettings& _settings = Inject();
    StrongholdDataProcessor& _stronghold = Inject();
    ICurrentLevel& _currentLevel = Inject();
    bool _isUnlocked = false, _isReadyToBuild = false;
};

/// Flies the camera to the building and back. Another building that takes the camera meanwhile unfocuses this one,
/// which leaves the camera to it.
class BuildingCameraFocusHandler : public Service {
public:
    void FocusOnBuilding();
    void CancelFocus();

private:
    void Initialize() override;

    // The camera reports a focus to every building's handler, including the one that asked for it.
    // _isFocusing marks the handler's own request, so that focusing again on the building already
    // in focus does not unfocus it.
    bool _isFocused = false, _isFocusing = false;
    StrongholdCamera& _camera = Inject();
    IBuildingViewHandler& _viewHandler = Inject();
    BuildingProperties& _properties = Inject();
    IAudioService& _audio = Inject();
};

class IUpgradeStartPrevention {
public:
    virtual ~IUpgradeStartPrevention() = default;

    /// While the building's action runs or waits to be claimed.
    virtual Reactive<bool>& IsUpgradeStartPrevented() = 0;
};

class IBuildingUpgradeSkipHandler {
public:
    virtual ~IBuildingUpgradeSkipHandler() = default;

    virtual void SkipUpgrade() = 0;
};

class IBuildingUpgradeHandler {
public:
    virtual ~IBuildingUpgradeHandler() = default;

    virtual Timer& UpgradeTimer() = 0;
    /// At a building that stands, whatever the timer does.
    virtual bool CanUpgrade() const = 0;
    // Call it only when CanUpgrade holds: by itself it tests just the prevention flag and the
    // gold, and returns without a word if either fails. CanUpgrade in turn does not look at the
    // gold.
    virtual void StartUpgrade() = 0;
    // Shows a rewarded ad, and only an earned reward shortens the wait. It takes off a set number
    // of seconds, not necessarily the whole rest.
    virtual void SkipUpgrade() = 0;
};

/// The timed upgrade to the next level, on the wall clock, so that it goes on while the stronghold is closed.
class BuildingUpgradeHandler : public Service,
                               public IBuildingUpgradeHandler,
                               public IBuildingUpgradeSkipHandler,
                               public IUpgradeStartPrevention {
public:
    Timer& UpgradeTimer() override { return _timer; }
    bool CanUpgrade() const override;
    void StartUpgrade() override;
    void SkipUpgrade() override;
    // Handed out as writable so that another service can hold the upgrade back; this class only
    // reads it.
    Reactive<bool>& IsUpgradeStartPrevented() override { return _isPrevented; }

private:
    // Subscribes to the timer before restoring, since a restored upgrade whose end has passed
    // completes at once and would otherwise go unheard.
    void Initialize() override;
    void RestoreState();
    // The record is cleared first, so the upgrade no longer counts as running when the level
    // rises. The signal goes last and carries the new level: 4 after an upgrade from 3.
    void Complete();
    // Moves the saved start back, which brings the end nearer: a start of 10000 and a skip of 1800
    // give 8200. A start of 0 means that no upgrade runs, so a skip that would reach it stores 1
    // instead.
    void ApplySkip();

    BuildingData& _data = Inject();
    const BuildingDefinition& _definition = Inject();
    const IBuildingSettings& _settings = Inject();
    IBuildingProperties& _properties = Inject();
    const IBuildingAccessHandler& _access = Inject();
    StrongholdDataProcessor& _stronghold = Inject();
    PlayerDataProcessor& _player = Inject();
    RewardedAdsController& _ads = Inject();
    IStrongholdSettings& _strongholdSettings = Inject();
    SignalBus& _signalBus = Inject();
    Timer _timer;
    Reactive<bool> _isPrevented;
};

class IBuildingConstructionHandler {
public:
    virtual ~IBuildingConstructionHandler() = default;

    // The order matters: the view must exist before the camera can focus on it, since the focus
    // reads its position and offsets. Touches stay blocked until the delayed step releases the
    // camera.
    virtual void ConstructBuilding() = 0;
};

class BuildingConstructionHandler : public Service, public IBuildingConstructionHandler {
public:
    void ConstructBuilding() override;

private:
    IBuildingAccessHandler& _access = Inject();
    IBuildingViewHandler& _viewHandler = Inject();
    BuildingCameraFocusHandler& _focus = Inject();
    BuildingProperties& _properties = Inject();
    ITouchBlocker& _touchBlocker = Inject();
    IAudioService& _audio = Inject();
    SignalBus& _signalBus = Inject();
};

} // namespace Velkor
