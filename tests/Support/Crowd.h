#pragma once

#include "Driver/Driver.h"
#include "Engine/Path/PathComponent.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/EnemySystem/EnemyConfigProvider.h"
#include "Game/Gameplay/EnemySystem/Enemy.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"

namespace Velkor {

/// Fills the open level's lane with real enemies, as many as are asked for, whatever the level itself allows.
class Crowd {
public:
    /// The first presets, which between them have every shape.
    static constexpr int Kinds = 6;

    /// A script that leaves a player who needs no tutorial in that stage, with nothing bought.
    static std::string ScriptToEnter(int stage) {
        return fmt::format("{}\nuntil scene {}", ScriptToSave(stage),
                           stage == 1 ? "Game"
                                      : "Home\nuntil control playTabButton\ntap playTabButton\nuntil scene Game");
    }

    static std::string ScriptToSave(int stage) {
        return fmt::format(R"(save Level.json {{"currentLevel": {0}, "highestLevel": {0}}})"
                           "\nsave TutorialData.json {1}\nquiet",
                           stage,
                           R"({"trapTutorialComplete": true, "tapBoostTutorialComplete": true,)"
                           R"( "abilityTutorialComplete": true, "abilityUsageTutorialComplete": true,)"
                           R"( "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true,)"
                           R"( "strongholdTownHallTutorialComplete": true,)"
                           R"( "stageChallengeTutorialStep": 2})");
    }

    size_t Spawned() const { return _spawned; }
    LevelView& Field() const { return _scene.Require<LevelView>(); }
    const std::vector<EnemyView*>& Enemies() const { return _registry.Enemies(); }
    IStageProperties& Stage() const { return InLevel<IStageProperties>(); }

    void SwitchOnAllTraps() const {
        Stage().TrapLevel().Set(Field().TotalTraps());
        Stage().SpeedLevel().Set(Field().MaxTrapSpeed());
    }

    /// Makes up for those that have died or left, anywhere along the lane, and keeps the stage from being won.
    void KeepAt(size_t count) {
        _levelData.Data().levelBlobsProgress = 0;
        const auto& presets = _spawnSettings.EnemyPresets;
        // As the field stands now, which a bench may have moved or spread.
        const VertexPath& lane = _lane.Path();
        const float across = 0.4f * _lane.Object().WorldScale().x;
        while (Enemies().size() < count) {
            const VertexPath::Vertex here = lane.At(_places.Range(1.0f, lane.Length() - 2));
            _factory.Create({.Position = here.point + here.normal * _places.Range(-across, across),
                             .Rotation = LookRotation(here.direction),
                             .Preset = &*presets[_spawned++ % Kinds],
                             .IsDupe = true});
        }
    }

private:
    template <class T>
    T& InLevel() const {
        return _scene.GetContainer().Resolve<T>();
    }

    SceneObject& _scene = *Runtime::Get<Scenes>().SceneRoot();
    PathComponent& _lane = Field().Object().Find("lane")->Require<PathComponent>();
    // Looked up once, as a bench keeps the crowd at every step and counts what that costs as the level's.
    LevelDataProcessor& _levelData = InLevel<LevelDataProcessor>();
    const EnemySpawnSettings& _spawnSettings = InLevel<EnemySpawnSettings>();
    Enemy::Factory& _factory = InLevel<Enemy::Factory>();
    const EnemyRegistry& _registry = InLevel<EnemyRegistry>();
    RandomStream _places{1};
    size_t _spawned = 0;
};

} // namespace Velkor
