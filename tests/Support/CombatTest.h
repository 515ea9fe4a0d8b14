#pragma once

#include "Game/Core/EnemySystem/EnemyConfigProvider.h"
#include "Game/Gameplay/EnemySystem/Elite/EliteEnemy.h"
#include "Game/Gameplay/EnemySystem/Enemy.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"
#include "Game/Gameplay/SessionDatabase.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"
#include "Support/ProjectTest.h"

namespace Velkor {

/// A level without its interface, on a bare field: a pipe at the origin facing +z, the gate's spot at 10 and the finish
/// at 20. Nothing spawns at enemy level 0, and no number in it follows the game's tuning.
class CombatTest : public ProjectTest {
protected:
    CombatTest() {
        content["Levels/Level_1.json"] = R"({"targetMoney": 1000000, "eliteEnemyTemplate": "Enemies/Elites/Meadow",
                                             "levelGameplayReference": "Test/Field"})";
        content["Test/Field.xml"] = Field("<Object/>");
        content["Test/Level.xml"] = R"(<Object><Object template="Game/Stage"/><Object template="Game/Economy"/>
            <Object template="Game/Level"/><Object template="Game/Enemies"/></Object>)";
        for (int n = 1; n <= 3; ++n)
            content[fmt::format("Enemies/Presets/Enemy_{}.json", n)] =
                fmt::format(R"({{"health": {}, "reward": {}}})", n * n, 10 * n);
        content["Enemies/Presets/Golden.json"] = R"({"reward": 5, "isGolden": true})";
        content["Enemies/Elites/Elite_Meadow.json"] =
            R"({"health": 20, "reward": 100, "goldReward": 7, "bricksReward": 3})";
        content["Enemies/Elites/GoldenElite.json"] = R"({"health": 30, "goldReward": 50})";
    }

    static std::string Field(std::string_view pipes) {
        return fmt::format(R"(<Object><LevelView/><Object name="pipeParents">{}</Object>
            <Object name="doubleGateSpawnPoint" position="0 0 10"/>
            <BoxCollider name="finish" tag="Finish" isTrigger="true" position="0 0 20.5" size="99 4 1"/></Object>)",
                           pipes);
    }

    /// `rates` are those of the enemy levels from 1, and `enemies` is the remote "enemy_settings".
    void Start(std::string_view rates = "[2, 2, 2]",
               std::string_view enemies = R"({"spawn_settings": {"level_brackets": []}})") {
        Launch(fmt::format(R"({{"enemy_rate_list": {}, "enemy_settings": {}, "level_settings": {{}},
                                "stronghold_settings": {{"feature_unlock_stage": 1}}}})",
                           rates, enemies));
        RunFor(0.5);
    }

    /// Opens the level, or opens it afresh.
    void Enter() {
        Runtime::Get<Scenes>().Load(Template("Test/Level"));
        Runtime::Current().Step();
    }

    template <class T>
    T& InLevel() {
        return Runtime::Get<Scenes>().SceneRoot()->GetContainer().Resolve<T>();
    }

    void SetEnemyLevel(int level) { InLevel<IStageProperties>().EnemyLevel().Set(level); }

    /// An Enemy_N, which has a health of N squared and pays ten times N.
    Enemy& Spawn(int number, Vec3 position = {}) {
        const EnemyPreset& preset = *Get<EnemySpawnSettings>().EnemyPresets[number - 1];
        return InLevel<Enemy::Factory>().Create(
            {.Position = position, .Preset = &preset, .IsDupe = true, .PreventScaleEffect = true});
    }

    EliteEnemy& SpawnElite(Vec3 position = {}) { return InLevel<EliteEnemy::Factory>().Create({position}); }

    /// A slab across the field, from `z` on.
    static SceneObject& AddVolume(std::string_view tag, float z, float depth = 0.1f) {
        const std::string path = fmt::format("Test/{}{}", tag, depth);
        Runtime::Get<Resources>().AddFile(
            path + ".xml", fmt::format(R"(<BoxCollider tag="{}" isTrigger="true" size="99 2 {}"/>)", tag, depth));
        return Instantiate(Template(path), {.position = Vec3(0, 0, z + depth / 2)});
    }

    const std::vector<EnemyView*>& Enemies() { return InLevel<EnemyRegistry>().Enemies(); }
    const std::vector<EliteEnemy*>& Elites() { return InLevel<EliteEnemyRegistry>().Enemies(); }
    double Blobs() { return InLevel<ISessionDatabase>().Blobs().Value().ToDouble(); }
    double Gold() { return InLevel<ISessionDatabase>().Gold().Value().ToDouble(); }
};

} // namespace Velkor
