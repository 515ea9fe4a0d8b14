/*
 * Runs the gun turret and the rocket launcher from picking a target to dealing the damage. Each
 * frame a turret scans, turns its barrel and lets its own Shoot decide; both kinds share the
 * target, the pace and the damage total of their base class. The gun casts its shot at once and
 * hurts what it struck a moment later, while the launcher takes a rocket from a pool, which flies,
 * bursts and hands itself back through ReturnAction. A handler writes the supply boost into the
 * turrets and disables them when the base falls.
 */
#include "Game/Zombie/Level/ZombieTurrets.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Physics.h"
#include "Game/Core/Audio/IAudioPlayer.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"
#include "Game/Gameplay/EntitySystem/Entities.h"
#include "Game/Zombie/Level/ZombieLevelServices.h"

namespace Velkor {

namespace {

/// How far a tracking barrel swings to its target in a second, as a share.
constexpr float FollowRate = 15;
constexpr float SupplyBoostDamage = 2;
constexpr float SupplyBoostSpeed = 3;

} // namespace

// Rockets.

void RocketProjectileTrail::HideGlow() {
    // Only the listed particles vanish at once; the rest of the trail stays until the rocket's
    // ReturnAfter destroys it.
    for (const Ref<ParticleSystem>& glow : glowParticles) {
        glow->SetEmissionEnabled(false);
        glow->Clear();
    }
}

// Makes a pooled rocket fit for another life: Hide left the mesh at scale 0 and the last life left
// _isReturned set. The object's own scale is not restored here but by the tween in LoadRocket.
void RocketProjectile::HandleEnabled() {
    _isFired = false;
    _isReturned = false;
    Tween::StopAll(*settings.meshTransform);
    settings.meshTransform->SetLocalScale(1);
    RigidBody& body = *settings.rigidBody;
    body.isKinematic = true;
    body.interpolate = false;
    body.SetVelocity(Vec3(0));
}

void RocketProjectile::Fire() {
    RigidBody& body = *settings.rigidBody;
    // Both FixedTick and the trigger ignore a kinematic body, so the rocket neither flies nor
    // bursts until this is off.
    body.isKinematic = false;
    body.interpolate = true;
    _isFired = true;
    // Half a turn in 0.25 seconds, added up without end, makes two full turns a second.
    _spin = Tween::LocalEulerAngles(*settings.meshTransform, Vec3(0, 0, 180), 0.25f, Ease::Linear)
                .Relative()
                .Cycles(Tween::Endless, CycleMode::Incremental);
    if (_trail)
        _trail->Object().Destroy();
    _trail = Instantiate<RocketProjectileTrail>(settings.trailTemplate, {.parent = &Object()});
    // A rocket that meets nothing hides after 2 seconds and goes back to the pool one second
    // later.
    _pendingReturn = ReturnAfter(2);
}

void RocketProjectile::FixedTick() {
    // With a step of 0.02 seconds, speed 25 and time scale 1 the velocity is 0.02 * 25 * 1 * 40 =
    // 20.
    if (_isFired && !settings.rigidBody->isKinematic)
        settings.rigidBody->SetVelocity(Object().Forward() *
                                        (Time::Delta() * speed * _timeScale->CurrentTimeScale().Value() * 40));
}

void RocketProjectile::HandleTriggerEnter(Collider& other) {
    // A rocket still in the launcher is not fired yet, and one that has burst is kinematic again,
    // so it bursts at most once in a life.
    if (other.Tag() == "Enemy" && _isFired && !settings.rigidBody->isKinematic)
        Explode();
}

void RocketProjectile::Explode() {
    _audioPlayer->PlayTrapAudio(settings.explosionAudio);
    Hide();
    const Vec3 center = Object().Position();
    Instantiate(settings.explosionEffect, {.position = center});
    std::vector<Collider*> found;
    // Each enemy collider in the blast brings the full damage, whatever its distance from the
    // centre.
    for (Collider* collider : Physics::OverlapSphereAll(center, BlastRadius, LayerMask::Of("Enemy"), found))
        if (auto* enemy = collider->Object().GetComponent<IEnemyEntity>())
            enemy->TakeDamage(_damage);
    // Takes the slot of the countdown that Fire began, so the wait now runs from the burst.
    _pendingReturn = ReturnAfter(2);
}

void RocketProjectile::Hide() {
    // The trail must leave before the rocket shrinks to nothing, or it would shrink along with it.
    // A burst rocket comes through here twice, from Explode and from ReturnAfter, and the second
    // pass changes nothing that matters.
    if (_trail)
        _trail->Object().SetParent(nullptr);
    RigidBody& body = *settings.rigidBody;
    body.isKinematic = true;
    body.SetVelocity(Vec3(0));
    settings.meshTransform->SetLocalScale(0);
    Object().SetLocalScale(0);
    if (_trail)
        _trail->HideGlow();
}

Task RocketProjectile::ReturnAfter(float seconds) {
    co_await Delay(seconds);
    Hide();
    co_await Delay(1);
    if (_trail)
        _trail->Object().Destroy();
    _trail = {};
    _isFired = false;
    _spin.Stop();
    // The flag lets only the first countdown to arrive hand the rocket back; a second return would
    // put the same rocket into the pool twice.
    if (!std::exchange(_isReturned, true))
        ReturnAction.CallOnce();
}

void TurretBulletProjectile::HandleCreated() {
    // At the default speed of 25 the tracer covers 12.5 units before it goes.
    After(*this, 0.5f, [this] { Object().Destroy(); });
}

void TurretBulletProjectile::Tick() {
    Object().SetPosition(Object().Position() + Object().Forward() * (speed * Time::Delta()));
}

// Turrets.

float EnemyTrackingTrap::TotalDamage() const {
    return static_cast<float>(_damageUpgrade->DamageLevel().Value()) + ExtraDamage;
}

bool EnemyTrackingTrap::CanShootEnemy() const {
    // ShootRange is a unit longer than ScanRange, so a zombie picked at the edge of the scan is
    // not lost again at its next step.
    return _currentTarget && glm::distance(_currentTarget->Position(), Object().Position()) < ShootRange;
}

void EnemyTrackingTrap::HandleCreated() {
    _timeScale->CurrentTimeScale().Subscribe(*this, [this](float scale) { TimeScale = scale; });
    // Starts one step ahead of the barrel, so that the first swing begins from the way the barrel
    // already points.
    _lookPosition = gunBarrel->Position() + gunBarrel->Forward();
}

void EnemyTrackingTrap::Tick() {
    // The order matters: a target found now is followed and may be shot in the same frame, and
    // FollowTarget drops an inactive one before Shoot asks about it.
    ScanForTarget();
    FollowTarget();
    Shoot();
}

void EnemyTrackingTrap::ScanForTarget() {
    // A target is kept until it is dropped, even when another zombie comes nearer.
    if (_currentTarget || _enemyRegistry->Enemies().empty())
        return;
    const Vec3 position = Object().Position();
    const EnemyView* nearest = nullptr;
    float nearestDistance = ScanRange;
    for (const EnemyView* enemy : _enemyRegistry->Enemies())
        // On a tie the one that came first stays.
        if (const float distance = glm::distance(enemy->Object().Position(), position);
            distance < nearestDistance || (!nearest && distance <= ScanRange)) {
            nearest = enemy;
            nearestDistance = distance;
        }
    if (!nearest)
        return;
    const double now = Time::Now();
    // One that has idled a while waits a whole delay before its first shot at the new target.
    if (now - LastShootTime > ShootDelay - 0.5f)
        LastShootTime = now - Time::Delta();
    _currentTarget = nearest->Object();
}

void EnemyTrackingTrap::FollowTarget() {
    if (!_currentTarget)
        return;
    if (!_currentTarget->IsActive()) {
        DropTarget();
        return;
    }
    // At 60 frames a second and time scale 1 the share is 15 / 60 = 0.25 of the remaining way. The
    // cap at 1 keeps a long frame from swinging past the target.
    const float share = std::clamp(Time::Delta() * FollowRate * TimeScale, 0.0f, 1.0f);
    const Vec3 barrel = gunBarrel->Position();
    const Vec3 target = _currentTarget->Position();
    // Taking the barrel's own height keeps it level, however tall or low the target is.
    _lookPosition = glm::mix(_lookPosition, Vec3(target.x, barrel.y, target.z), share);
    if (const Vec3 direction = _lookPosition - barrel; glm::length(direction) > 1e-5f)
        gunBarrel->SetForward(glm::normalize(direction));
}

void TurretTrap::SetSpeed(int level) {
    TrapView::SetSpeed(level);
    // With the default settings level 5 gives 2.1 - 0.5 = 1.6 seconds, and from level 21 on the
    // floor of 0.03 holds.
    ShootDelay = std::max(0.03f, settings.baseSpeed - settings.speedPerLevel * static_cast<float>(level));
}

void TurretTrap::Shoot() {
    if (ShootDelay < 0.025f)
        return;
    // Letting go of a target out of range frees the next frame's scan to pick another.
    if (!CanShootEnemy()) {
        DropTarget();
        return;
    }
    const double now = Time::Now();
    // The time scale shortens the wait: a delay of 2 at scale 2 is 1 second.
    if (now - LastShootTime < ShootDelay / TimeScale)
        return;

    PlayAudio(settings.shootAudioClip);
    LastShootTime = now;
    settings.shootParticle->Emit(1);
    const SceneObject& muzzle = *settings.shootPoint;
    Instantiate(settings.bulletParticleTemplate, {.position = muzzle.Position(), .rotation = muzzle.Rotation()});
    Recoil();

    Vec3 forward = gunBarrel->Forward();
    forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : Vec3(0);
    std::array<RaycastHit, MaxHits> buffer;
    std::span<RaycastHit> hits =
        Physics::SphereCastAll({gunBarrel->Position() + Axis::Up, forward}, 0.25f, 50, LayerMask::Of("Enemy"), buffer);
    const Vec3 position = Object().Position();
    // Damage falls from one hit to the next, so the hits must run from the nearest to the
    // farthest. The sort works in place on the buffer, which ends with this method; DealDamage
    // outlives it and gets references of its own.
    std::ranges::stable_sort(hits, {}, [&](const RaycastHit& hit) { return glm::distance(position, hit.point); });
    // The zombies hit may die, or go back to their pool and come out again, before the shot lands.
    std::vector<Ref<SceneObject>> struck;
    for (const RaycastHit& hit : hits)
        struck.emplace_back(hit.collider->Object());
    DealDamage(std::move(struck));
}

void TurretTrap::Recoil() {
    SceneObject& barrel = *gunBarrel;
    // Only the depth changes; width and height are read afresh each time, so they keep whatever
    // they have.
    const auto setDepth = [&barrel](float depth) {
        const Vec3 scale = barrel.LocalScale();
        barrel.SetLocalScale(Vec3(scale.x, scale.y, depth));
    };
    Sequence(barrel)
        .Then(Tween::Value(barrel, 1.0f, 0.9f, 0.1f, setDepth, Ease::OutSine))
        .Then(Tween::Value(barrel, 0.9f, 1.0f, 0.4f, setDepth, Ease::InSine).Delay(0.1f));
}

Task TurretTrap::DealDamage(std::vector<Ref<SceneObject>> hits) {
    // The damage is fixed as the shot leaves, and the half point added here is taken off again for
    // the first hit. A total of 2 deals 2, 1.5, 1 and then 1 to each further one, before the
    // multiplier.
    float damage = TotalDamage() + 0.5f;
    co_await Delay(0.1f);
    for (const Ref<SceneObject>& hit : hits) {
        damage = std::max(1.0f, damage - 0.5f);
        // A zombie gone by now is skipped but has still used up its half point.
        if (!hit || !hit->IsActive())
            continue;
        if (auto* entity = hit->GetComponent<ILiveEntity>())
            entity->TakeDamage(damage * settings.damageMultiplier);
    }
}

void RocketLauncherTrap::SetSpeed(int level) {
    TrapView::SetSpeed(level);
    // Level 5 gives 3.5 - 1 = 2.5 seconds; from level 17 on the floor of 0.25 holds.
    ShootDelay = std::max(0.25f, 3.5f - 0.2f * static_cast<float>(level));
}

void RocketLauncherTrap::Shoot() {
    if (_willShoot || !CanShootEnemy())
        return;
    if (Time::Now() - LastShootTime > ShootDelay / TimeScale + Time::Delta())
        Launch();
}

Task RocketLauncherTrap::Launch() {
    _willShoot = true;
    // Set before the wait, so the quarter second of loading counts towards the next delay, while
    // _willShoot keeps a second launch from starting within it.
    LastShootTime = Time::Now();
    if (!_loadedRocket)
        LoadRocket();
    co_await Delay(0.25f);

    settings.shootParticle->Emit(1);
    if (RocketProjectile* rocket = _loadedRocket.Get()) {
        // Upgrades of the last moment count.
        rocket->SetDamage(3 * TotalDamage());
        rocket->Fire();
        if (!rocket->Object().Children().empty())
            rocket->Object().Children().front()->SetActive(true);
        // Once free of the launcher, the rocket no longer moves with the shoot point.
        rocket->Object().SetParent(nullptr);
    }
    _loadedRocket = {};
    PlayAudio(settings.shootAudio);
    _willShoot = false;
}

void RocketLauncherTrap::LoadRocket() {
    RocketProjectile& rocket = _rocketPool->Spawn();
    SceneObject& object = rocket.Object();
    object.SetParent(&*settings.shootPoint, false);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(Quat());
    // Also undoes the zero scale that Hide left on a used rocket. It takes 0.3 seconds and Launch
    // waits 0.25, so the last of the growth happens in flight.
    Tween::Scale(object, 1.0f, 0.3f, Ease::OutBack).From(0.0f);
    rocket.SetDamage(3 * TotalDamage());
    // Captures the pool and the rocket but not the launcher, which the return therefore does not
    // need.
    rocket.ReturnAction = {*_rocketPool, [pool = &*_rocketPool, &rocket] { pool->Despawn(rocket); }};
    _loadedRocket = rocket;
}

void LevelTurretsHandler::ForEachTurret(auto action) {
    // The cast throws std::bad_cast on any other kind of trap, so every trap view of this level
    // must be an EnemyTrackingTrap.
    for (const Ref<TrapView>& trap : _levelView.TrapViews())
        action(dynamic_cast<EnemyTrackingTrap&>(*trap));
}

void LevelTurretsHandler::Initialize() {
    _supplyBoost.IsActive().Subscribe(*this, [this](bool isActive) {
        ForEachTurret([isActive](EnemyTrackingTrap& turret) {
            // The extras are set, not added, so a repeated notice of the same state changes
            // nothing.
            turret.ExtraDamage = isActive ? SupplyBoostDamage : 0;
            turret.ExtraSpeed = isActive ? SupplyBoostSpeed : 0;
        });
    });
    _signalBus.Subscribe<BaseDestroyedSignal>(*this, [this] {
        // Shots already on their way still land.
        ForEachTurret([](EnemyTrackingTrap& turret) { turret.SetEnabled(false); });
    });
}

REGISTER_COMPONENT(RocketProjectileTrail)
REGISTER_COMPONENT(RocketProjectile)
REGISTER_COMPONENT(RocketProjectileInstaller)
REGISTER_COMPONENT(TurretBulletProjectile)
REGISTER_COMPONENT(TurretTrap)
REGISTER_COMPONENT(RocketLauncherTrap)

} // namespace Velkor
