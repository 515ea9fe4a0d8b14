#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Container.h"
#include "Engine/Scene/References.h"

namespace Velkor {

template <class T>
class CardConfigRegistry;
class DeckDataProcessor;
class IBuildingEvents;
class IBuildingProperties;
class LevelDataProcessor;
class StrongholdDataProcessor;
class TownHallSettingsHolder;
struct StrongholdSettings;
struct TrapConfig;

namespace Stronghold {

/// How the equipped trap stands in the stronghold. Its parts tagged "Axe" hurt what walks into them.
class TrapView : public Component {};

} // namespace Stronghold

/// The equipped trap card, which guards the town and makes its loot. It stands before the town, where the attackers
/// come.
class BaseTrap : public Service {
public:
    int BlobsPerHour() const { return _blobsPerHour; }
    int DefensePoints() const { return _defensePoints; }

private:
    void Initialize() override;
    /// The equipped trap, standing in the stronghold; the first trap when the equipped one is unknown.
    const TrapConfig& CreateTrap();

    DeckDataProcessor& _deck = Inject();
    CardConfigRegistry<TrapConfig>& _traps = Inject();
    int _blobsPerHour = 0, _defensePoints = 0;
};

class ITownProperties {
public:
    virtual ~ITownProperties() = default;

    virtual int BlobsCap() const = 0;
    /// The town's own and the trap's.
    virtual int Dp() const = 0;
    virtual float ProtectionRate() const = 0;
};

class TownProperties : public Service, public ITownProperties {
public:
    int BlobsCap() const override { return _blobsCap; }
    int Dp() const override;
    float ProtectionRate() const override { return _protectionRate; }

private:
    void Initialize() override;
    void SyncProperties();

    const TownHallSettingsHolder& _settings = Inject();
    IBuildingProperties& _properties = Inject();
    IBuildingEvents& _events = Inject();
    BaseTrap& _trap = Inject();
    const StrongholdSettings& _strongholdSettings = Inject();
    int _blobsCap = 0, _townDp = 0;
    float _protectionRate = 0;
};

/// Loot that gathers on the wall clock, also while the stronghold is closed, up to the town hall's cap.
class BlobsCollector : public Service {
public:
    const Reactive<int>& BlobsAccumulated() const { return _blobsAccumulated; }
    int BlobsCap() const { return _town.BlobsCap(); }
    void CollectBlobs();
    void AddBlobs(int amount);
    void RemoveBlobs(int amount);

private:
    void Initialize() override;
    void Tick() override;
    void AddBlobsByTime(uint64_t since);
    void Store(int amount);

    BaseTrap& _trap = Inject();
    ITownProperties& _town = Inject();
    StrongholdDataProcessor& _stronghold = Inject();
    LevelDataProcessor& _level = Inject();
    SignalBus& _signalBus = Inject();
    Reactive<int> _blobsAccumulated;
    /// Fractions carry over between accruals.
    double _loot = 0;
    uint64_t _lastAccrual = 0;
    double _nextAccrualTime = 0;
};

} // namespace Velkor
