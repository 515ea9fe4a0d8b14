/*
 * Fires a volley of projectiles from the sky at points around the cast position. A cast derives
 * the spiral's radius from the ability's range, computes and shuffles all the points, then shoots
 * at them one by one on a clock. Each projectile reports its landing back to the ability. The two
 * concrete kinds add only sounds.
 */
#include "Engine/Physics/Physics.h"
#include "Game/Gameplay/AbilitySystem/Abilities/Ability.h"
#include "Game/Gameplay/AbilitySystem/Abilities/AbilityProjectile.h"

namespace Velkor {

/// Showers the points of a spiral, in random order.
class ProjectileBasedAbility : public Ability {
public:
    struct Settings {
        Template projectileTemplate;
        /// Of the spiral. A cast replaces it by its share of the range.
        float radius = 5;
        /// Degrees from one point to the next.
        float spiralTightness = 0.1f;
        /// Degrees from the level. At 61.8 a shot comes down on its point.
        float shootingAngle = 45;
        float projectilesPerSecond = 5;
        float projectileSpeed = 10;
        FIELDS(projectileTemplate, radius, spiralTightness, shootingAngle, projectilesPerSecond, projectileSpeed)
    };

    Settings settings;
    FIELDS_WITH_BASE(Ability, settings)

    void Cast() override {
        // Has to come before the points are computed, as they read it; a range of 10 gives a
        // radius of 4.
        settings.radius = Radius() / 2.5f;
        Shoot(TargetPoints(ProjectileCount()));
    }

protected:
    virtual void ShootProjectile(Vec3 position) {
        // An angle of 90 means no tilt and a drop straight down, while 45 turns the fall by 45
        // degrees about the x axis.
        const Quat tilt = Euler({settings.shootingAngle - 90, 0, 0});
        auto& projectile =
            Instantiate<AbilityProjectile>(settings.projectileTemplate, {.position = position, .rotation = tilt});
        projectile.rb->SetVelocity(tilt * -Axis::Up * settings.projectileSpeed);
        projectile.OnHit = {*this, [this] { OnProjectileHit(); }};
    }

    virtual void OnProjectileHit() = 0;

private:
    int ProjectileCount() const {
        // With no shots the ability goes straight on to its linger, and `Shoot` never divides by a
        // rate of zero.
        if (Duration() <= 0 || settings.projectilesPerSecond <= 0)
            return 0;
        Log::Info("Dura: {}", Duration());
        return CeilToInt(Duration() * settings.projectilesPerSecond);
    }

    std::vector<Vec3> TargetPoints(int count) const {
        std::vector<Vec3> points;
        for (int i = 0; i < count; ++i) {
            const float angle = glm::radians(settings.spiralTightness * static_cast<float>(i));
            // The first point is the centre and the last stays short of the radius: with 10 points
            // and a radius of 5 it lies at 4.5.
            const float distance = settings.radius * static_cast<float>(i) / static_cast<float>(count);
            points.push_back(Object().Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * distance);
        }
        Random::Shuffle(points);
        return points;
    }

    // The points are taken by value because the coroutine runs on after the call that passed them
    // has returned.
    Task Shoot(std::vector<Vec3> points) {
        const Vec3 skyOffset(0, 10, -5.5f);
        // Each shot is due by the clock, or the waits, which last whole frames, would add up to a longer volley.
        double due = Time::Now();
        for (const Vec3& point : points) {
            // After a long frame several shots may be overdue, and these leave at once.
            if (due > Time::Now())
                co_await Delay(static_cast<float>(due - Time::Now()));
            ShootProjectile(point + skyOffset);
            due += 1 / settings.projectilesPerSecond;
        }
        LingerAndLeave();
    }
};

class AirStrikeAbility final : public ProjectileBasedAbility {
public:
    Asset<AudioClip> hitAudio, whistleAudio;
    FIELDS_WITH_BASE(ProjectileBasedAbility, hitAudio, whistleAudio)

private:
    void ShootProjectile(Vec3 position) override {
        ProjectileBasedAbility::ShootProjectile(position);
        _audioPlayer->PlayAudio(whistleAudio);
    }

    void OnProjectileHit() override { _audioPlayer->PlayAudio(hitAudio); }
};

class ArrowsAbility final : public ProjectileBasedAbility {
public:
    Asset<AudioClip> hitAudio;
    FIELDS_WITH_BASE(ProjectileBasedAbility, hitAudio)

private:
    static constexpr float HitAudioInterval = 0.15f;

    void OnProjectileHit() override {
        // Arrows can land almost together; a hit less than 0.15 seconds after the last audible one
        // stays silent.
        if (Time::Now() < _nextHitAudioTime)
            return;
        _audioPlayer->PlayAudio(hitAudio);
        _nextHitAudioTime = Time::Now() + HitAudioInterval;
    }

    double _nextHitAudioTime = 0;
};

REGISTER_COMPONENT(AirStrikeAbility)
REGISTER_COMPONENT(ArrowsAbility)

} // namespace Velkor
