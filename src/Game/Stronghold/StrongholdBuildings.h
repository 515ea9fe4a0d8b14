#pragma once

#include "Engine/Scene/References.h"
#include "Game/Core/Stronghold/BuildingType.h"
#include "Game/Stronghold/Actions/BuildingActions.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"
#include "Game/Stronghold/World/BuildingViews.h"

namespace Velkor {

class BlobsCollector;
class ITownProperties;

class IBuilding {
public:
    virtual ~IBuilding() = default;

    virtual IBuildingProperties& Properties() const = 0;
    virtual IBuildingViewHandler& ViewHandler() const = 0;
};

/// What the rest of the scene sees of a building.
class BuildingFacade : public Service, public IBuilding {
public:
    IBuildingAccessHandler& AccessHandler() const { return _access; }
    IBuildingProperties& Properties() const override { return _properties; }
    IBuildingEvents& EventsHandler() const { return _events; }
    IBuildingViewHandler& ViewHandler() const override { return _viewHandler; }

private:
    IBuildingAccessHandler& _access = Inject();
    IBuildingProperties& _properties = Inject();
    IBuildingEvents& _events = Inject();
    IBuildingViewHandler& _viewHandler = Inject();
};

/// The buildings of the open stronghold, each in a container of its own.
class StrongholdBuildings : public Service {
public:
    struct Settings {
        Template bank, abilityLab, townHall, tradeWagon;
        FIELDS(bank, abilityLab, townHall, tradeWagon)
    };

    BuildingFacade* Find(BuildingType type) const {
        const auto found = _facades.find(type);
        return found == _facades.end() ? nullptr : found->second.Get();
    }
    void Add(BuildingType type, BuildingFacade& facade) { _facades[type] = facade; }

private:
    void Initialize() override {
        for (const Template* building :
             {&_settings.bank, &_settings.abilityLab, &_settings.townHall, &_settings.tradeWagon})
            Instantiate(*building);
    }

    const Settings& _settings = Inject();
    std::map<BuildingType, Ref<BuildingFacade>> _facades;
};

/// The town hall also tells of its loot and its defence.
class TownHallBuilding : public BuildingFacade {
public:
    ITownProperties& TownProperties() const { return _town; }
    Velkor::BlobsCollector& BlobsCollector() const { return _collector; }

private:
    ITownProperties& _town = Inject();
    Velkor::BlobsCollector& _collector = Inject();
};

/// The bank also tells of its taxes, which the stronghold's tutorial runs once, shortened.
class BankBuilding : public BuildingFacade {
public:
    BankAction& Action() const { return _action; }

private:
    BankAction& _action = Inject();
};

/// The ability lab and the trade wagon tell no more than any building.
class AbilityLabBuilding : public BuildingFacade {};
class TradeWagonBuilding : public BuildingFacade {};

} // namespace Velkor
