/*
 * Fills the enemy rate button and its popup from the spawn stats. A change in the spawn rate or in
 * the tube's speed redraws both, and a click redraws them once more before the popup opens.
 */
#include "Game/Gameplay/UI/EnemyRate/EnemyRatePresenter.h"

#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Gameplay/EnemySystem/EnemyRateHandler.h"
#include "Game/Gameplay/TubeSystem/IEnemyTube.h"

namespace Velkor {

void EnemyRatePresenter::Initialize() {
    // On index 0 it returns before subscribing, so the button stays hidden and nothing here ever
    // updates the popup.
    if (_currentLevel.LevelIndex() == 0)
        return _settings.enemyRateButton->Object().SetActive(false);

    _enemyRate.SpawnRate().Subscribe(*this, &EnemyRatePresenter::UpdateView);
    _tube.SpawnSpeed().Subscribe(*this, &EnemyRatePresenter::UpdateView);
    _settings.enemyRateButton->button->OnClickEvent.Subscribe(*this, [this] {
        // The elites' figures announce no change of their own.
        UpdateView();
        _settings.enemyRatePopup->Show();
    });
}

// One handler serves every trigger and rereads all the figures, so it does not matter which of
// them changed.
void EnemyRatePresenter::UpdateView() {
    const float fromLevel = _enemyRate.BaseEnemyRate();
    const float fromTube = _enemyRate.TubeEnemyRate();
    const float speed = _tube.SpawnSpeed().Value();
    const float perSpawn = _tube.SpawnSpeedSilentMultiplier();
    _settings.enemyRateButton->rateLabel->SetText(FormatText("{0:F1}", (fromLevel + fromTube * perSpawn) * speed));
    _settings.enemyRatePopup->SetEnemyRates(fromLevel, fromTube, speed * perSpawn);
    _settings.enemyRatePopup->SetEliteTicks(_eliteRate.BaseEliteTicks(), _eliteRate.TubeEliteTicks());
}

} // namespace Velkor
