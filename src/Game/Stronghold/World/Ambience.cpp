/*
 * Runs the life around the buildings: attackers, weather, music, and the props and water that
 * answer a tap. The spawner adds up a fraction each frame and makes an attacker when the sum
 * reaches one; the attacker moves itself until an Axe trigger kills it, when it calls the sound
 * player and leaves its death particle. Weather is chosen once from a saved start time, music
 * follows the raid events, and the tap targets cast a ray from the pointer to decide whether they
 * were hit.
 */
#include "Game/Stronghold/World/Ambience.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Model.h"
#include "Engine/UI/UI.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IMusicPlayer.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"
#include "Game/Stronghold/Raids/EnemyRaids.h"
#include "Game/Stronghold/StrongholdBuildings.h"

namespace Velkor {

namespace {

/// Attackers walk north at this many units a second for each unit of their speed.
constexpr float StepPerSpeed = 3;
constexpr float ShakeSeconds = 0.33f;

} // namespace

REGISTER_COMPONENT(BaseAttackerEnemy)
REGISTER_COMPONENT(WorldMicroInteraction)
REGISTER_COMPONENT(WaterSplashInteraction)
REGISTER_COMPONENT(EnemyDeathEffect)

void EnemyDeathSoundPlayer::Initialize() {
    // The focus is remembered from the camera's event and starts as unfocused, so deaths are heard
    // until the first focus.
    _camera.OnFocusChanged.Subscribe(*this, [this](bool isFocused) { _isFocused = isFocused; });
}

void EnemyDeathSoundPlayer::PlaySound() {
    if (!_isFocused)
        _audio.Play(FormatText("Gameplay/Squish/EnemyDeath_{0}", Random::Range(1, 6)));
}

void BaseAttackerEnemy::Tick() {
    Object().SetPosition(Object().Position() + Vec3(0, 0, settings.moveSpeed * Time::Delta() * StepPerSpeed));
}

void BaseAttackerEnemy::HandleTriggerEnter(Collider& other) {
    // The flag keeps one attacker to one death when it touches more than one Axe collider before
    // it is gone.
    if (_isDead || other.Tag() != "Axe")
        return;
    _isDead = true;
    _deathSound->PlaySound();
    if (settings.deathParticle)
        Instantiate(settings.deathParticle, {.position = Object().Position(), .rotation = Quat()});
    Object().Destroy();
}

void Stronghold::EnemySpawner::Tick() {
    // Worked out once and kept; while the town hall is not found, it is tried again next frame.
    if (!_rate) {
        // The town hall's level when the scene opens; a level-up during the visit leaves it.
        const BuildingFacade* townHall = _buildings.Find(BuildingType::TownHall);
        if (!townHall)
            return;
        // A level below the first, as an edited save can hold, spawns as the first does.
        const int level = std::max(townHall->Properties().Level(), 1);
        // At the default settings level 4 gives 0.3 + 0.1 * 3 = 0.6 attackers a second.
        _rate = _settings.enemySpawnRate + _settings.spawnRatePerTownHallLevel * static_cast<float>(level - 1);
    }
    if (_isStopped || _settings.enemyTemplates.empty())
        return;
    _count += *_rate * Time::Delta();
    if (_count < 1)
        return;
    // Keeps the remainder, so the average rate holds; after a long frame the surplus comes out one
    // attacker per frame.
    _count -= 1;
    const Template& attacker = Random::Pick(_settings.enemyTemplates);
    const float x = Random::Range(_settings.spawnXPosRange.x, _settings.spawnXPosRange.y);
    _factory.Create(attacker, _settings.enemySpawnPosition + Vec3(x, 0, 0));
}

void StrongholdWeatherSpawner::Initialize() {
    if (!_settings.HasWeatherTemplates())
        return;
    std::vector<const Template*> weathers;
    for (const Template& weather : _settings.weatherTemplates)
        if (weather)
            weathers.push_back(&weather);
    if (weathers.empty())
        return;

    uint64_t& start = _stronghold.Data().weatherStartTime;
    const uint64_t now = TimeUtils::GetCurrentTime();
    size_t index = 0;
    if (start == 0) {
        start = now;
        _stronghold.Process();
    } else if (start < now) {
        // With three weathers, 30000 seconds since the start make 4 whole periods, and 4 % 3 picks
        // index 1. The condition also keeps the unsigned subtraction from wrapping: a start in the
        // future, as after a clock set back, leaves index 0.
        index = static_cast<size_t>((now - start) / WeatherRefreshSeconds % weathers.size());
    }
    Instantiate(*weathers[index],
                {.parent = _settings.weatherParent ? Ref<SceneObject>(*_settings.weatherParent) : _fallbackParent});
}

void StrongholdBackgroundMusicPlayer::Initialize() {
    _music.PlayMusic(_settings.backgroundMusic);
    _raids.OnRaidOccur().Subscribe(
        *this, [this](const EnemyRaidParameters&) { _music.PlayMusic(_settings.dangerBackgroundMusic); });
    _raids.OnRaidEnded().Subscribe(*this, [this] { _music.PlayMusic(_settings.backgroundMusic); });
}

void WorldMicroInteraction::HandlePointerUp(bool invokeClick) {
    if (!invokeClick || _touchOverUI->IsTouchOverUI() || !IsReleasedOnIt())
        return;
    if (interactionParticle)
        interactionParticle->Play();
    Tween::Shake(Object(), Vec3(shakeStrength), ShakeSeconds, 10);
    if (!interactAudio.empty())
        _audio->Play(interactAudio);
    _haptics->Vibrate(VibrationMode::Selection);
}

// A building takes a release anywhere off the interface, but a prop only one on itself, so that a finger that slides
// off it shakes nothing.
bool WorldMicroInteraction::IsReleasedOnIt() const {
    const Ray ray = _camera->GetCamera().ScreenToRay(Input::Current().Position());
    // Tests each of the prop's own colliders alone, so something standing in front does not block
    // the hit.
    for (Collider* collider : Object().GetComponentsInChildren<Collider>())
        if (Physics::Raycast(ray, Physics::Unlimited, *collider))
            return true;
    return false;
}

void WaterSplashInteraction::HandlePointerUp(bool invokeClick) {
    auto* box = Object().GetComponent<BoxCollider>();
    if (!invokeClick || !box || !splashParticle)
        return;
    const std::optional<RaycastHit> hit =
        Physics::Raycast(_camera->GetCamera().ScreenToRay(Input::Current().Position()), Physics::Unlimited, *box);
    // The hit point places the splash, so a release off the box plays nothing.
    if (!hit)
        return;
    splashParticle->Object().SetPosition(hit->point);
    splashParticle->Play();
    if (!splashAudio.empty())
        _audio->Play(splashAudio);
    _haptics->Vibrate(VibrationMode::Selection);
}

void EnemyDeathEffect::HandleEnabled() {
    SceneObject& decal = splatDecal->Object();
    SetFade(1);
    decal.SetLocalScale(0.0f);
    // Tips the quad flat onto the ground and turns it at random, so that the stains differ.
    decal.SetLocalEulerAngles({90, 0, static_cast<float>(Random::Range(0, 360))});
    const float size = Random::Range(0.8f, 1.1f) * decalSizeMultiplier;
    Tween::Value(
        *this, 0.0f, size, 0.2f, [this](float shown) { splatDecal->Object().SetLocalScale({shown, shown, 0.6f}); },
        Ease::OutFlash)
        .Delay(0.3f);
    _pendingClear.Reset();
    // The stain is full-grown after half a second and stays until 3 seconds; Clear then waits 0.2
    // and fades for 0.5, so the object goes about 3.7 seconds after it was enabled.
    After(_pendingClear, 3, [this] { Clear(); });
}

void EnemyDeathEffect::Clear() {
    Tween::Value(
        *this, 1.0f, 0.0f, 0.5f, [this](float fade) { SetFade(fade); }, Ease::InCirc)
        .Delay(0.2f)
        .OnComplete(*this, [this] { Object().Destroy(); });
}

void EnemyDeathEffect::SetFade(float fade) {
    splatDecal->SetFloat("_Alpha", fade);
}

} // namespace Velkor
