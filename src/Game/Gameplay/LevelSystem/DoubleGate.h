#pragma once

#include "Engine/Scene/Instantiate.h"

namespace Velkor {

class DoubleGateBonus;
class IDuplicatable;
class LevelView;

/// On the gate's template, beside its trigger volume.
class GateTrigger : public Component {
public:
    /// What grows in and shrinks away.
    Ref<SceneObject> meshTransform;
    FIELDS(meshTransform)

    Event<IDuplicatable*> OnEnemyEntered;

private:
    void HandleTriggerEnter(Collider& other) override;
};

/// While its bonus holds, a gate on the lane copies every enemy that walks through.
class DoubleGate final : public Service {
public:
    static constexpr const char* TemplateId = "GateX2";

private:
    void Initialize() override;
    void Show();
    void Hide();

    DoubleGateBonus& _doubleGateBonus = Inject();
    Ref<LevelView> _levelView = Inject();
    const Template& _gateTemplate = Inject(TemplateId);
    Ref<GateTrigger> _gateInstance;
};

} // namespace Velkor
