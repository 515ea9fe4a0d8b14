#pragma once

#include "Engine/Scene/Blueprint.h"

namespace Velkor {

struct Material;

struct EnemyConfig {
    /// "Enemy_3": the key of remote overrides and of the saved session.
    std::string assetName;

    Color splatColor{0, 1, 1, 1};
    /// The first frame of its hit and splat particles, in sixteenths of their sheet.
    int damageFxSheetIndex = 0;
    float health = 1;
    float speed = 1;
    /// Blobs for a kill; gold for a golden kind.
    int reward = 1;
    FIELDS(splatColor, damageFxSheetIndex, health, speed, reward)
};

/// A kind of regular enemy, under "Enemies/Presets/".
struct EnemyPreset : EnemyConfig {
    float scale = 1;
    /// Without it a reused enemy keeps the skin of its last life.
    bool overrideMaterial = false;
    Asset<Material> material;
    /// Its models are the body. Each shape on the field costs a draw, so kinds share a few.
    Template shape;
    /// Pays nothing for hits, and gold at its death.
    bool isGolden = false;
    bool preventShrinkingOnDamage = false;
    FIELDS_WITH_BASE(EnemyConfig, scale, overrideMaterial, material, shape, isGolden, preventShrinkingOnDamage)
};

/// A kind of elite, under "Enemies/Elites/".
struct EliteConfig : EnemyConfig {
    int goldReward = 0;
    /// Before the brick boost.
    int bricksReward = 0;
    /// The golden elite's body.
    Asset<Material> material;
    FIELDS_WITH_BASE(EnemyConfig, goldReward, bricksReward, material)
};

} // namespace Velkor
