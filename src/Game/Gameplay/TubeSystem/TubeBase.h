#pragma once

#include "Engine/Core/RateLimit.h"
#include "Engine/Inject/Inject.h"
#include "Game/Gameplay/TubeSystem/IEnemyTube.h"

namespace Velkor {

class EnemyRateHandler;
class LevelView;
struct TubeAttributes;
struct TubeConfig;
class TubeView;
template <class TCard>
class CardDeck;

/// What all kinds of tube share: the card's rates, the turns that the level's pipes take, and the bulge.
class TubeBase : public Service, public IEnemyTube {
public:
    const Reactive<float>& SpawnSpeed() const override { return _spawnSpeed; }
    float SpawnSpeedSilentMultiplier() const override { return 1; }
    /// At once, from the next pipe's first spawn point.
    void AddEnemy(const IEnemySpawnAction& spawnAction) override;

    /// What the equipped card adds to the spawn rate.
    float EnemyPerSecond() const;

protected:
    /// It must come before the rate handler's, which reads the rates that it sets.
    void Initialize() override;
    /// The pipe whose turn it is.
    TubeView& GetTube();
    void AnimateTube(TubeView& tube);

    Reactive<float> _spawnSpeed{1};

private:
    TubeAttributes Attributes() const;

    Ref<LevelView> _levelView = Inject();
    CardDeck<TubeConfig>& _tubeDeck = Inject();
    EnemyRateHandler& _enemyRateHandler = Inject();
    size_t _tubeCycle = 0;
    RateLimit _bulgeLimit;
};

} // namespace Velkor
