/*
 * Moves a body forward at a fixed speed and bends its course towards a heading that trigger
 * volumes can change. Spawn builds the whole object and switches it on; from then on FixedTick
 * steers, while HandleTriggerEnter swaps the heading or ends the walk.
 */
#pragma once

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"

namespace Velkor {

/// Steers as an enemy does, and has nothing else of one.
class LaneWalker : public Component {
public:
    float speed = 1;
    bool hasFinished = false;

    static LaneWalker& Spawn(Vec3 position, Vec3 heading, float speed, std::string frozenAxes = {}) {
        SceneObject& object = SceneObject::Create("Walker");
        // Kept inactive until `_heading` and `_body` are set, as FixedTick uses `_body` without a
        // null check.
        object.SetActive(false);
        object.SetLayer(LayerMask::Of("Enemy"));
        object.SetPositionAndRotation(position, LookRotation(heading));
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.radius = 0.12f;
        capsule.height = 0.4f;
        capsule.center = {0, 0.2f, 0};
        capsule.friction = 0;
        auto& walker = object.AddComponent<LaneWalker>();
        walker.speed = speed;
        walker._heading = heading;
        walker._body = &object.AddComponent<RigidBody>();
        walker._body->freezeRotation = "xyz";
        walker._body->freezePosition = std::move(frozenAxes);
        object.SetActive(true);
        return walker;
    }

private:
    void FixedTick() override {
        const Vec3 forward = Object().Forward();
        _body->SetVelocity(forward * speed);
        // The share turned per step grows with speed, so a faster walker takes a bend over about
        // the same distance.
        Object().SetForward(Lerp(forward, _heading, speed * Time::FixedStep));
    }

    void HandleTriggerEnter(Collider& other) override {
        if (other.Tag() == "EnemyDirection")
            _heading = other.Object().Forward();
        hasFinished = other.Tag() == "Finish";
        // Finishing switches the walker off, so `hasFinished` stays true.
        Object().SetActive(!hasFinished);
    }

    RigidBody* _body = nullptr;
    Vec3 _heading;
};

} // namespace Velkor
