#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/Stronghold/World/StrongholdCamera.h"

namespace Velkor {

class IAudioService;
class IEnemyRaids;
class IMusicPlayer;
class IVibrationManager;
class StrongholdBuildings;
class StrongholdDataProcessor;

/// Plays the death squish of attackers, but not while the camera shows one building.
class EnemyDeathSoundPlayer : public Service {
public:
    void PlaySound();

private:
    void Initialize() override;

    IAudioService& _audio = Inject();
    StrongholdCamera& _camera = Inject();
    bool _isFocused = false;
};

/// A small attacker that walks north until the trap's blades catch it.
class BaseAttackerEnemy : public Component {
public:
    /// Makes an attacker from its template, injected from the scene's container.
    class Factory {
    public:
        BaseAttackerEnemy& Create(const Template& attacker, Vec3 position) const {
            return Instantiate<BaseAttackerEnemy>(attacker, {.position = position, .container = &_container});
        }

    private:
        Container& _container = Inject();
    };

    struct Settings {
        float moveSpeed = 1;
        Template deathParticle;
        FIELDS(moveSpeed, deathParticle)
    };

    Settings settings;
    FIELDS(settings)

private:
    void Tick() override;
    void HandleTriggerEnter(Collider& other) override;

    Injected<EnemyDeathSoundPlayer> _deathSound{this};
    bool _isDead = false;
};

class IStrongholdEnemySpawner {
public:
    virtual ~IStrongholdEnemySpawner() = default;

    virtual void ToggleSpawningEnemies(bool value) = 0;
};

namespace Stronghold {

/// Sends attackers in from the south edge, more of them as the town hall grows.
class EnemySpawner : public Service, public IStrongholdEnemySpawner {
public:
    struct Settings {
        float enemySpawnRate = 0.3f;
        float spawnRatePerTownHallLevel = 0.1f;
        std::vector<Template> enemyTemplates;
        Vec3 enemySpawnPosition;
        Vec2 spawnXPosRange{-3, 3};
        FIELDS(enemySpawnRate, spawnRatePerTownHallLevel, enemyTemplates, enemySpawnPosition, spawnXPosRange)
    };

    void ToggleSpawningEnemies(bool value) override { _isStopped = !value; }

private:
    void Tick() override;

    const Settings& _settings = Inject();
    StrongholdBuildings& _buildings = Inject();
    const BaseAttackerEnemy::Factory& _factory = Inject();
    float _count = 0;
    std::optional<float> _rate;
    bool _isStopped = false;
};

} // namespace Stronghold

/// The weathers that the stronghold goes through, and where they stand.
struct StrongholdWeatherSettings {
    OptionalRef<SceneObject> weatherParent;
    /// Empty entries are passed over.
    std::vector<Template> weatherTemplates;
    FIELDS(weatherParent, weatherTemplates)

    bool HasWeatherTemplates() const { return !weatherTemplates.empty(); }
};

/// One weather of a list, which moves on every two hours of real time.
class StrongholdWeatherSpawner : public Service {
public:
    static constexpr uint64_t WeatherRefreshSeconds = 7200;

    /// The weather stands under `fallbackParent` where the settings name no parent.
    explicit StrongholdWeatherSpawner(Ref<SceneObject> fallbackParent) : _fallbackParent(fallbackParent) {}

private:
    void Initialize() override;

    Ref<SceneObject> _fallbackParent;
    const StrongholdWeatherSettings& _settings = Inject();
    StrongholdDataProcessor& _stronghold = Inject();
};

/// Turns threatening while a raid is shown.
class StrongholdBackgroundMusicPlayer : public Service {
public:
    struct Settings {
        Asset<AudioClip> backgroundMusic, dangerBackgroundMusic;
        FIELDS(backgroundMusic, dangerBackgroundMusic)
    };

private:
    void Initialize() override;

    const Settings& _settings = Inject();
    IMusicPlayer& _music = Inject();
    IEnemyRaids& _raids = Inject();
};

/// A bush, rock or tree that shakes when tapped: pressed and released on it.
class WorldMicroInteraction : public Component, public IStrongholdPointerTarget {
public:
    std::string interactAudio;
    OptionalRef<ParticleSystem> interactionParticle;
    float shakeStrength = 0.2f;
    FIELDS(interactAudio, interactionParticle, shakeStrength)

    void HandlePointerDown() override {}
    void HandlePointerUp(bool invokeClick) override;

private:
    bool IsReleasedOnIt() const;

    Injected<StrongholdCamera> _camera{this};
    Injected<IAudioService> _audio{this};
    Injected<IVibrationManager> _haptics{this};
    Injected<ITouchOverUIChecker> _touchOverUI{this};
};

/// Water that splashes where it is tapped.
class WaterSplashInteraction : public Component, public IStrongholdPointerTarget {
public:
    std::string splashAudio;
    OptionalRef<ParticleSystem> splashParticle;
    FIELDS(splashAudio, splashParticle)

    void HandlePointerDown() override {}
    void HandlePointerUp(bool invokeClick) override;

private:
    Injected<StrongholdCamera> _camera{this};
    Injected<IAudioService> _audio{this};
    Injected<IVibrationManager> _haptics{this};
};

} // namespace Velkor

namespace Velkor {

class Model;

/// The puff and the stain that an attacker leaves, which fades and goes.
class EnemyDeathEffect : public Component {
public:
    OptionalRef<ParticleSystem> particleSystem;
    /// A quad, in its xy plane, laid on the ground.
    Ref<Model> splatDecal;
    float decalSizeMultiplier = 1;
    FIELDS(particleSystem, splatDecal, decalSizeMultiplier)

private:
    void HandleEnabled() override;
    void Clear();
    void SetFade(float fade);

    Scope _pendingClear{*this};
};

} // namespace Velkor
