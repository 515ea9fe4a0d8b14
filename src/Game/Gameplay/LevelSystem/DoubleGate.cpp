/*
 * Raises a gate when the bonus turns on and shrinks it away when the bonus turns off. The trigger
 * on the gate filters what touches it and raises an event, and the service answers by duplicating
 * that enemy.
 */
#include "Game/Gameplay/LevelSystem/DoubleGate.h"

#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/BonusSystem/GameBonuses.h"
#include "Game/Gameplay/EntitySystem/Entities.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"

namespace Velkor {

namespace {

constexpr float GrowSeconds = 0.33f;

} // namespace

void GateTrigger::HandleTriggerEnter(Collider& other) {
    if (other.Tag() != "Enemy")
        return;
    // The tag alone is not enough: a tagged collider without the interface on its own object is
    // ignored.
    if (auto* enemy = other.GetComponent<IDuplicatable>())
        OnEnemyEntered.Raise(enemy);
}

void DoubleGate::Initialize() {
    _doubleGateBonus.IsActive().Subscribe(*this, [this](bool isActive) { isActive ? Show() : Hide(); });
}

void DoubleGate::Show() {
    const Ref<SceneObject> spot = _levelView->doubleGateSpawnPoint;
    // A repeated activation keeps the standing gate, and a level without a spawn point gets none.
    if (_gateInstance || !spot)
        return;
    _gateInstance =
        Instantiate<GateTrigger>(_gateTemplate, {.position = spot->Position(), .rotation = spot->Rotation()});
    _gateInstance->OnEnemyEntered.Subscribe(*_gateInstance, [](IDuplicatable* enemy) { enemy->Duplicate(); });
    Tween::Scale(_gateInstance->meshTransform, 1.0f, GrowSeconds, Ease::OutBack).From(0.0f);
}

void DoubleGate::Hide() {
    // Clearing the member first lets Show build a new gate while the old one is still shrinking.
    // It also makes a second Hide harmless.
    GateTrigger* gate = std::exchange(_gateInstance, nullptr).Get();
    if (!gate)
        return;
    // A gate that shrinks away copies nobody.
    gate->SetEnabled(false);
    Tween::Scale(gate->meshTransform, 0.0f, GrowSeconds, Ease::OutBack).From(1.0f).OnComplete(*gate, [gate] {
        gate->Object().Destroy();
    });
}

REGISTER_COMPONENT(GateTrigger)

} // namespace Velkor
