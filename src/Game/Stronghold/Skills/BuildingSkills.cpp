#include "Game/Stronghold/Skills/BuildingSkills.h"

#include "Engine/Core/Saturating.h"
#include "Engine/Engine.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"

namespace Velkor {

void BuildingSkill::Initialize() {
    _level.Set(_data.GetSkillLevel(_definition.Id()));
}

void BuildingSkill::UpgradeSkill() {
    const int level = _data.GetSkillLevel(_definition.Id()) + 1;
    _data.skillLevels[_definition.Id()] = level;
    _data.skillPoints -= 1;
    _stronghold.Process();
    _level.Set(level);
    _signalBus.Fire(BuildingSkillUpgradeSignal{_definition.Id(), level});
}

void BuildingSkillPoints::Initialize() {
    // The points saved come first: the level-ups replayed below include one that finished while the stronghold was
    // closed, whose gain adds to them.
    _points.Set(_data.skillPoints);
    _events.OnLevelUp().Subscribe(*this, [this] { IncreaseSkillPoints(); });
}

void BuildingSkillPoints::IncreaseSkillPoints() {
    const int gained = _settings.GetSkillPointsReward(_properties.Level());
    // A remote table, like a save, may hold anything: the points stop at the limits of an int.
    _points.Set(SaturatingSum(_points.Value(), gained));
    _data.skillPoints = _points.Value();
    _stronghold.Process();
    Log::Info("skills up");
}

void BuildingSkillPoints::ConsumeSkillPoints() {
    _points.Set(_points.Value() - 1);
    _data.skillPoints = _points.Value();
    _stronghold.Process();
}

namespace BuildingSkillsInstaller {

void Install(Container& container, const std::string& buildingId) {
    const std::string folder = "Buildings/Skills/" + buildingId + "/";
    container.BindMethod([buildingId](Container& building) -> BuildingSkillData& {
        return building.Resolve<StrongholdDataProcessor>().Data().GetSkillData(buildingId);
    });
    container.Bind<BuildingSkillPoints>().As<IBuildingSkillPoints>();
    for (const std::string& path : Runtime::Get<Resources>().List(folder, ".json")) {
        const Asset<BuildingSkillDefinition> definition(path);
        container.Bind<BuildingSkill>().With(*definition);
    }
}

} // namespace BuildingSkillsInstaller
} // namespace Velkor
