#pragma once

#include "Engine/Engine.h"
#include "Game/Gameplay/EntitySystem/Entities.h"

namespace Velkor {

class BaseShieldBonus;
class IAudioService;
class IVibrationManager;
class Image;
class Label;
class Model;
class ParticleSystem;
class ZombieDataProcessor;
namespace ZombieOutbreak {
class GameRewardController;
}

/// What zombies strike.
class IDefenseTarget : public ILiveEntity {
public:
    virtual Vec3 Position() const = 0;
};

/// The base's health, from the base level bought on the event's page. It never goes below 0.
class ZombieBaseController final : public Service {
public:
    int MaxHealth() const { return _maxHealth; }
    const Reactive<int>& Health() const { return _health; }
    /// Whole points, rounded half to even; nothing while the shield is up.
    void TakeDamage(float value);

private:
    void Initialize() override;

    BaseShieldBonus& _shield = Inject();
    ZombieDataProcessor& _zombieDataProcessor = Inject();
    SignalBus& _signalBus = Inject();
    int _maxHealth = 0;
    Reactive<int> _health{5};
};

/// The one announcement of a lost stage, with the stage of the record. A base that falls after the stage was won
/// loses nothing: the win has paid and moved the event on.
class StageFailHandler final : public Service {
    void Initialize() override;

    ZombieBaseController& _baseController = Inject();
    ZombieOutbreak::GameRewardController& _rewardController = Inject();
    ZombieDataProcessor& _zombieDataProcessor = Inject();
    SignalBus& _signalBus = Inject();
    bool _hasFailed = false;
};

/// The base on the field. Its collider is what zombies look for and strike.
class Base3DView final : public Component, public IDefenseTarget {
public:
    struct Settings {
        Ref<Model> meshRenderer;
        Ref<ParticleSystem> shieldFx;
        Ref<SceneObject> destroyedView;
        /// Shown once half the health is gone, until the base falls.
        OptionalRef<SceneObject> damagedView;
        FIELDS(meshRenderer, shieldFx, destroyedView, damagedView)
    };

    Settings settings;
    FIELDS(settings)

    Vec3 Position() const override;
    void TakeDamage(float amount) override;

private:
    void HandleCreated() override;
    void ToggleShield(bool value);
    void ShowHealth(int health);
    void Destroy();

    Injected<ZombieBaseController> _baseController{this};
    Injected<BaseShieldBonus> _shield{this};
    Injected<IAudioService> _audioService{this};
    Injected<IVibrationManager> _vibrationManager{this};
    bool _isShielded = false;
    bool _isDestroyed = false;
    int _shownHealth = -1;
};

/// The base's health bar over the field.
class BaseHealthView final : public Component {
public:
    struct Settings {
        Ref<Image> healthFill;
        Ref<Label> healthLabel;
        Ref<SceneObject> shieldView;
        FIELDS(healthFill, healthLabel, shieldView)
    };

    Settings settings;
    FIELDS(settings)

private:
    void HandleStarted() override;
    void Show(int health);

    Injected<ZombieBaseController> _baseController{this};
    Injected<BaseShieldBonus> _shield{this};
};

} // namespace Velkor
