#include "Engine/Render/DrawList.h"
#include "Engine/Render/Model.h"

namespace Velkor {

/// A body that hops along and keeps its face to the player, glancing the way that it walks. Its face is on -z.
/// Only the picture moves: the object, and so the collider, stays on the ground.
class HoppingModel final : public Model {
public:
    float hopHeight = 0.1f;
    /// Hops for each unit walked, and for each second whatever the pace.
    float hopsPerUnit = 1.2f, hopsPerSecond = 1.4f;
    /// The share of its height by which it flattens on landing and stretches in flight.
    float squash = 0.15f;
    /// Degrees by which it turns to a side when walking that way, and rocks from hop to hop.
    float glance = 35, sway = 8;
    FIELDS_WITH_BASE(Model, hopHeight, hopsPerUnit, hopsPerSecond, squash, glance, sway)

    void Submit(DrawList& list) const override {
        const float swing = std::sin(_hops * Pi);
        const float height = std::abs(swing);
        const float stretch = 1 + squash * (2 * std::sqrt(height) - 1.3f);
        const float girth = 1 / std::sqrt(stretch);
        const Vec3 scale = Object().WorldScale();

        const Vec3 position = Vec3(Object().RenderMatrix()[3]) + Axis::Up * (height * hopHeight * scale.y);
        const Quat rotation = Euler({0, -glance * Object().Forward().x, sway * swing});
        SubmitAt(list, PlacedIn(Mat4(1), position, rotation, scale * Vec3(girth, stretch, girth)));
    }

private:
    void HandleEnabled() override {
        Model::HandleEnabled();
        _lastPosition = Object().Position();
        _hops = Random::Range(0.0f, 2.0f);
    }

    void LateTick() override {
        const Vec3 position = Object().Position();
        const float walked = glm::distance(position, std::exchange(_lastPosition, position));
        _hops = std::fmod(_hops + walked * hopsPerUnit + Time::Delta() * hopsPerSecond, 2.0f);
    }

    Vec3 _lastPosition;
    /// Counted round a left and a right hop.
    float _hops = 0;
};

REGISTER_OBJECT(HoppingModel)

} // namespace Velkor
