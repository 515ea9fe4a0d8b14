#pragma once

#include "Engine/UI/Label.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Popups/PopupView.h"

namespace Velkor {

class EnemyRateButton final : public Component {
public:
    Ref<CommonButton> button;
    Ref<Label> rateLabel;
    FIELDS(button, rateLabel)
};

/// Short explanations, of which one shows at a time.
class EnemyRateInfoPopsView final : public Component {
public:
    std::vector<Ref<SceneObject>> infoPopObjects;
    FIELDS(infoPopObjects)

    void ShowInfoPop(int index);

private:
    /// None is left open for the next visit.
    void HandleEnabled() override { ShowInfoPop(-1); }
};

class EnemyRatePopupView final : public PopupView {
public:
    struct Settings {
        Ref<Label> enemyRateLabel, enemiesRateLabel, tubeRateLabel, tubeSpeedLabel;
        Ref<SceneObject> tubeSpeedView;
        Ref<Label> eliteRateLabel, eliteEnemiesRateLabel, eliteTubeRateLabel;
        Ref<CommonButton> enemiesInfoButton, elitesInfoButton;
        Ref<EnemyRateInfoPopsView> popsView;
        FIELDS(enemyRateLabel, enemiesRateLabel, tubeRateLabel, tubeSpeedLabel, tubeSpeedView, eliteRateLabel,
               eliteEnemiesRateLabel, eliteTubeRateLabel, enemiesInfoButton, elitesInfoButton, popsView)
    };

    Settings settings;
    FIELDS_WITH_BASE(PopupView, settings)

    /// Enemies a second.
    void SetEnemyRates(float fromLevel, float fromTube, float speedFactor);
    /// Seconds taken off the wait for an elite.
    void SetEliteTicks(float fromLevel, float fromTube);

private:
    void HandleCreated() override;
};

} // namespace Velkor
