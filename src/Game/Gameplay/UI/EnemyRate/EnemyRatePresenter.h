#pragma once

#include "Game/Gameplay/UI/EnemyRate/EnemyRateViews.h"

namespace Velkor {

class ICurrentLevel;
class IEliteSpawnRate;
class IEnemySpawnRate;
class IEnemyTube;

/// How many enemies come each second, and what that is made of. The first stage goes without it.
class EnemyRatePresenter final : public Service {
public:
    struct Settings {
        Ref<EnemyRateButton> enemyRateButton;
        Ref<EnemyRatePopupView> enemyRatePopup;
        FIELDS(enemyRateButton, enemyRatePopup)
    };

private:
    void Initialize() override;
    void UpdateView();

    const Settings& _settings = Inject();
    IEnemySpawnRate& _enemyRate = Inject();
    IEliteSpawnRate& _eliteRate = Inject();
    ICurrentLevel& _currentLevel = Inject();
    IEnemyTube& _tube = Inject();
};

} // namespace Velkor
