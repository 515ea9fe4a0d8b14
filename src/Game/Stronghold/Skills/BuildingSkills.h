#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Container.h"
#include "Game/Core/Stronghold/BuildingSkillDefinition.h"

namespace Velkor {

class IBuildingEvents;
class IBuildingProperties;
class IBuildingSettings;
class StrongholdDataProcessor;
struct BuildingSkillData;

/// One skill of a building. Its level is saved by the skill's id, where the levels read it.
class BuildingSkill : public Service {
public:
    explicit BuildingSkill(const BuildingSkillDefinition& definition) : _definition(definition) {}

    const BuildingSkillDefinition& Definition() const { return _definition; }
    const Reactive<int>& Level() const { return _level; }
    float BenefitValue() const { return _definition.benefitPerLevel * static_cast<float>(_level.Value()); }
    /// The caller checks the points and the cap.
    void UpgradeSkill();

private:
    void Initialize() override;

    const BuildingSkillDefinition& _definition;
    BuildingSkillData& _data = Inject();
    StrongholdDataProcessor& _stronghold = Inject();
    SignalBus& _signalBus = Inject();
    Reactive<int> _level;
};

class IBuildingSkillPoints {
public:
    virtual ~IBuildingSkillPoints() = default;

    virtual const Reactive<int>& SkillPoints() const = 0;
    virtual void ConsumeSkillPoints() = 0;
};

/// Points that every level-up grants and every skill upgrade spends.
class BuildingSkillPoints : public Service, public IBuildingSkillPoints {
public:
    const Reactive<int>& SkillPoints() const override { return _points; }
    void ConsumeSkillPoints() override;

private:
    void Initialize() override;
    void IncreaseSkillPoints();

    IBuildingEvents& _events = Inject();
    StrongholdDataProcessor& _stronghold = Inject();
    BuildingSkillData& _data = Inject();
    const IBuildingSettings& _settings = Inject();
    IBuildingProperties& _properties = Inject();
    Reactive<int> _points;
};

namespace BuildingSkillsInstaller {

/// The skills of the bank or the ability lab, from the definitions under "Buildings/Skills/" and the building's id.
void Install(Container& container, const std::string& buildingId);

} // namespace BuildingSkillsInstaller

} // namespace Velkor
