/*
 * Registers the pirate island's traps and holds the spawning of boulders, which an animator event
 * sets off, and the drawing of the anchor's arc.
 */
#include "Engine/Physics/Physics.h"
#include "Game/Gameplay/LevelSystem/PathTools/PathGizmos.h"
#include "Game/Gameplay/LevelSystem/Traps/BoulderTrap.h"
#include "Game/Gameplay/LevelSystem/Traps/CannonTrap.h"
#include "Game/Gameplay/LevelSystem/Traps/PirateIslandAnchorTrap.h"

namespace Velkor {

// The pirate island's kinds.

class PirateIslandCannonTrap : public CannonTrap {};
class CrabTrap : public HitSoundTrapView {};

void PirateIslandAnchorTrap::DrawGizmos(PathGizmos& gizmos) const {
    constexpr float SampleSeconds = 0.05f, GroundRay = 100, DepthWithoutGround = 50;
    constexpr int MostSamples = 120;
    const Vec3 start = ballSpawnPoint->Position();
    // The force acts for one physics step, and then the anchor falls freely.
    const Vec3 velocity = ballSpawnPoint->Forward() * force / gizmoBallMass * Time::FixedStep;
    const auto ground = Physics::Raycast({start, -Axis::Up}, GroundRay, LayerMask());
    // With no ground in reach of the ray, the arc is cut 50 below the start.
    const float groundY = ground ? ground->point.y : start.y - DepthWithoutGround;
    Vec3 from = start;
    // The test looks at the last point drawn, so the final segment may end below the ground.
    // Without it, 120 samples of 0.05 seconds cap the arc at 6 seconds.
    for (int sample = 1; sample <= MostSamples && from.y >= groundY; ++sample) {
        const float t = SampleSeconds * static_cast<float>(sample);
        // Each point is worked out from the start, not from the point before it, so errors do not
        // add up.
        const Vec3 to = start + velocity * t + 0.5f * Physics::Gravity() * t * t;
        gizmos.AddLine(from, to, PathGizmos::Magenta);
        from = to;
    }
}

void BoulderTrap::SpawnBoulder() {
    // It keeps the heading of its template, whichever way the trap faces.
    BoulderProjectile& boulder = _boulderPool->Spawn(Object().Position());
    // Level 1 rolls at 5 and level 5 at 5 + 0.25 * 4 = 6.
    boulder.SetSpeed(5 + 0.25f * static_cast<float>(SpeedLevel() - 1));
    boulder.OnComplete = {*this, [this, &boulder] { _boulderPool->Despawn(boulder); }};
}

void BoulderTrap::HandleCreated() {
    components.animator->On("SpawnBoulder").Subscribe(*this, &BoulderTrap::SpawnBoulder);
}

REGISTER_COMPONENT(PirateIslandCannonTrap)
REGISTER_COMPONENT(CrabTrap)
REGISTER_COMPONENT(PirateIslandAnchorTrap)
REGISTER_COMPONENT(BoulderTrap)

} // namespace Velkor
