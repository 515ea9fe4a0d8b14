/*
 * Holds the live trap, enemy and speed levels of the stage, copied from the saved record when the
 * service starts. Later changes to the record do not arrive by themselves: whoever raises a level
 * must write both the record and the property.
 */
#pragma once

#include "Engine/Engine.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"

namespace Velkor {

class StageProperties final : public Service, public IStageProperties {
public:
    Reactive<int>& TrapLevel() override { return _trapLevel; }
    Reactive<int>& EnemyLevel() override { return _enemyLevel; }
    Reactive<int>& SpeedLevel() override { return _speedLevel; }

private:
    void Initialize() override {
        const Database::LevelData& record = _levelDataProcessor.Data();
        _trapLevel.Set(record.trapLevel);
        _enemyLevel.Set(record.enemiesLevel);
        _speedLevel.Set(record.speedLevel);
    }

    LevelDataProcessor& _levelDataProcessor = Inject();
    Reactive<int> _trapLevel, _enemyLevel, _speedLevel;
};

} // namespace Velkor
