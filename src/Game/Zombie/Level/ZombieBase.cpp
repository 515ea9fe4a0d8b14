/*
 * Keeps the health of the base during a zombie stage and shows it on the field and in a health
 * bar. Blows reach Base3DView, which passes them to ZombieBaseController; the reduced health then
 * goes out through one reactive value. The views redraw from it, and StageFailHandler turns a fall
 * to zero into the stage's failure signal.
 */
#include "Game/Zombie/Level/ZombieBase.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Model.h"
#include "Engine/UI/UI.h"
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Zombie/Level/ZombieLevelServices.h"
#include "Game/Zombie/StageEnd/GameRewardController.h"

namespace Velkor {

void ZombieBaseController::Initialize() {
    _maxHealth = IdleUtils::ZombieEvent::GetBaseHealth(_zombieDataProcessor.Data().baseHealthLevel);
    _health.Set(_maxHealth);
    _health.Subscribe(*this, [this](int health) {
        if (health <= 0)
            _signalBus.Fire(BaseDestroyedSignal{});
    });
}

// At health 3, a blow of 4.6 rounds to 5 points and leaves 0, not -2. A blow of 0.5 or less rounds
// to no points at all.
void ZombieBaseController::TakeDamage(float value) {
    if (_shield.IsActive().Value())
        return;
    const int points = static_cast<int>(std::nearbyint(value));
    _health.Set(std::max(0, _health.Value() - points));
}

void StageFailHandler::Initialize() {
    _baseController.Health().Subscribe(*this, [this](int health) {
        // The exchange stands last so that short-circuiting sets the flag only when a failure is
        // really announced.
        if (health <= 0 && !_rewardController.IsStageOver() && !std::exchange(_hasFailed, true))
            _signalBus.Fire(ZombieStageFailedSignal{_zombieDataProcessor.Data().currentStage});
    });
}

Vec3 Base3DView::Position() const {
    return Object().Position();
}

void Base3DView::TakeDamage(float amount) {
    if (!_isShielded)
        _baseController->TakeDamage(amount);
}

void Base3DView::HandleCreated() {
    _baseController->Health().Subscribe(*this, &Base3DView::ShowHealth);
    _shield->IsActive().Subscribe(*this, &Base3DView::ToggleShield);
}

void Base3DView::ToggleShield(bool value) {
    _isShielded = value;
    settings.shieldFx->SetEmissionEnabled(value);
}

void Base3DView::ShowHealth(int health) {
    // Returns before the damaged view is updated, which would otherwise be switched on again over
    // the ruins.
    if (health <= 0) {
        Destroy();
        return;
    }
    // The base shakes at each blow, and smokes once it is half gone.
    if (_shownHealth > health)
        Tween::Punch(settings.meshRenderer->Object(), Vec3(0.06f, -0.08f, 0.06f), 0.3f);
    // It starts at -1, so the first health shown never counts as a blow, and neither does a rise.
    _shownHealth = health;
    // Doubling the health avoids a rounded half: out of 101, 50 shows the damage and 51 does not.
    if (settings.damagedView)
        settings.damagedView->SetActive(2 * health <= _baseController->MaxHealth());
}

void Base3DView::Destroy() {
    if (std::exchange(_isDestroyed, true))
        return;
    _audioService->Play(GameAudio::Zombies::BaseExplosion);
    _vibrationManager->Vibrate(VibrationMode::Medium);
    settings.meshRenderer->SetEnabled(false);
    if (settings.damagedView)
        settings.damagedView->SetActive(false);
    settings.destroyedView->SetActive(true);
}

void BaseHealthView::HandleStarted() {
    _baseController->Health().Subscribe(*this, &BaseHealthView::Show);
    _shield->IsActive().Subscribe(*this, [this](bool isActive) { settings.shieldView->SetActive(isActive); });
}

void BaseHealthView::Show(int health) {
    const int maxHealth = _baseController->MaxHealth();
    // Both sides are cast because whole-number division would give 0 for anything below full
    // health; 75 of 300 fills 0.25. A maximum of 0 gives an empty bar instead of a division by
    // zero.
    settings.healthFill->SetFillAmount(maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0);
    settings.healthLabel->SetText(fmt::format("{} / {}", health, maxHealth));
}

REGISTER_COMPONENT(Base3DView)
REGISTER_COMPONENT(BaseHealthView)

} // namespace Velkor
