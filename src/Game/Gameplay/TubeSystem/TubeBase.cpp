/*
 * Hands the selected card's rates to the rate handler at the start, then lets each enemy out of
 * the pipe whose turn it is and bulges that pipe. The bulge follows the current flow, the product
 * of card rate, spawn speed and handler rate.
 */
#include "Game/Gameplay/TubeSystem/TubeBase.h"

#include "Game/Core/CardSystem/TubeConfig.h"
#include "Game/Gameplay/EnemySystem/EnemyRateHandler.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/TubeSystem/TubeView.h"
#include "Game/Meta/CardSystem/CardDeck.h"

namespace Velkor {

namespace {

constexpr float TicksPerEliteRate = 10;
constexpr double MinBulgeInterval = 0.2;

} // namespace

void TubeBase::Initialize() {
    const TubeAttributes attributes = Attributes();
    _enemyRateHandler.SetTubeEnemyRate(attributes.enemyRate);
    _enemyRateHandler.SetTubeEliteTicks(attributes.eliteEnemyRate * TicksPerEliteRate);
}

void TubeBase::AddEnemy(const IEnemySpawnAction& spawnAction) {
    TubeView& tube = GetTube();
    const SceneObject& point = *tube.SpawnPoints().at(0);
    spawnAction.Spawn(point.Position(), point.Rotation());
    AnimateTube(tube);
}

float TubeBase::EnemyPerSecond() const {
    return Attributes().enemyRate;
}

TubeView& TubeBase::GetTube() {
    const std::vector<Ref<TubeView>>& tubes = _levelView->tubeViews;
    // Wraps before the lookup: two pipes go 0, 1, 0. With no pipes, at() throws.
    if (_tubeCycle >= tubes.size())
        _tubeCycle = 0;
    return *tubes.at(_tubeCycle++);
}

void TubeBase::AnimateTube(TubeView& tube) {
    // The spawn has been made by now, so the limit drops bulges and not enemies.
    if (!_bulgeLimit.Allows(MinBulgeInterval))
        return;
    const float flow = EnemyPerSecond() * _spawnSpeed.Value() * _enemyRateHandler.SpawnRate().Value();
    // A flow of 8 gives strength 62.5 at speed 1; a flow of 36 gives speed 2.
    tube.Animate(Lerp(25.0f, 100.0f, flow / 16), std::max(1.0f, flow / 18));
}

TubeAttributes TubeBase::Attributes() const {
    const TubeConfig* card = _tubeDeck.SelectedCard();
    return card ? card->GetAttributes(_tubeDeck.SelectedCardLevel()) : TubeAttributes();
}

} // namespace Velkor
