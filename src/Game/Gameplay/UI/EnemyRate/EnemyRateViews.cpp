/*
 * Turns raw spawn figures into the popup's labels and switches the short explanations on and off.
 * The popup computes no rates of its own beyond the totals, so the figures stand until the next
 * call.
 */
#include "Game/Gameplay/UI/EnemyRate/EnemyRateViews.h"

namespace Velkor {

// The elite wait in seconds before anything shortens it. With 40 from the level and 20 from the
// tube, the popup shows 240s.
constexpr float FullEliteInterval = 300;

// An index that matches no entry closes them all, which is what -1 relies on.
void EnemyRateInfoPopsView::ShowInfoPop(int index) {
    for (int i = 0; i < std::ssize(infoPopObjects); ++i) {
        const Ref<SceneObject> panel = infoPopObjects[i];
        panel->SetActive(i == index);
        if (i == index) {
            // A repeated click may find the last pop still growing, so that tween is finished
            // before a new one starts from zero.
            Tween::CompleteAll(panel);
            Tween::Scale(panel, 1.0f, 0.33f, Ease::OutBack).From(0.0f);
        }
    }
}

void EnemyRatePopupView::HandleCreated() {
    // The indices 0 and 1 fix the order of infoPopObjects: enemies first, elites second.
    settings.enemiesInfoButton->OnClickEvent.Subscribe(*this, [this] { settings.popsView->ShowInfoPop(0); });
    settings.elitesInfoButton->OnClickEvent.Subscribe(*this, [this] { settings.popsView->ShowInfoPop(1); });
}

void EnemyRatePopupView::SetEnemyRates(float fromLevel, float fromTube, float speedFactor) {
    settings.enemyRateLabel->SetText(FormatText("{0:F1}/s", (fromLevel + fromTube) * speedFactor));
    settings.enemiesRateLabel->SetText(FormatText("+{0:F1}/s", fromLevel));
    settings.tubeRateLabel->SetText(FormatText("+{0:F1}/s", fromTube));
    settings.tubeSpeedLabel->SetText(FormatText("x{0:F1}", speedFactor));
    settings.tubeSpeedView->SetActive(speedFactor > 1);
}

void EnemyRatePopupView::SetEliteTicks(float fromLevel, float fromTube) {
    // Reductions of 300 or more together show 0s, not a negative wait.
    const float interval = std::max(0.0f, FullEliteInterval - fromLevel - fromTube);
    settings.eliteRateLabel->SetText(FormatText("{0:F0}s", interval));
    settings.eliteEnemiesRateLabel->SetText(FormatText("-{0:F0}s", fromLevel));
    settings.eliteTubeRateLabel->SetText(FormatText("-{0:F0}s", fromTube));
}

REGISTER_COMPONENT(EnemyRateButton)
REGISTER_COMPONENT(EnemyRateInfoPopsView)
REGISTER_COMPONENT(EnemyRatePopupView)

} // namespace Velkor
