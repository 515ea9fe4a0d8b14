/*
 * Moves a content rectangle within the view by changing its anchored position, called the offset
 * here. A drag sets the offset directly while LateTick measures its speed; after the release
 * LateTick applies the remaining wheel distance, the glide and the spring back. Range gives the
 * limits that these share, and MoveTo is the one place that writes the offset, keeping a locked
 * axis where it is.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/UI/Canvases.h"

namespace Velkor {

REGISTER_OBJECT(ScrollView)

namespace {

/// Rates are per second.
constexpr float Friction = 2.6f, WallFriction = 28, Spring = 13, WheelGlide = 16;
constexpr float UnitsPerNotch = 190, RestSpeed = 6, GlideSpeed = 400;

/// How far the content follows a finger that has gone `excess` past the end.
float RubberBand(float excess, float view) {
    // Approaches the view's size but never reaches it: in a view of 500, an excess of 100 moves
    // the content by about 49.5 and one of 1000 by about 262.
    return excess * 0.55f / (1 + std::abs(excess) * 0.55f / std::max(view, 1.0f));
}

} // namespace

RectTransform* ScrollView::ContentRect() const {
    if (content)
        return content.Get();
    for (SceneObject* child : Object().Children())
        if (auto* first = child->GetComponent<RectTransform>())
            return first;
    return nullptr;
}

Rect ScrollView::Range() const {
    const RectTransform* inner = ContentRect();
    if (!inner)
        return {};
    const SceneObject& object = inner->Object();
    const Vec2 scale = object.LocalScale(), origin = Vec2(object.LocalPosition()) - Offset();
    const Rect view = inner->ParentRect(), rect = inner->LocalRect();
    // The offsets at which the low edges and the high edges meet. With a view from -200 to 200 and
    // top-anchored content from -1000 to 0, they are 600 and 0 upright. The minimum returned never
    // exceeds the maximum, which the clamps rely on.
    const Vec2 atLow = view.min - origin - rect.min * scale, atHigh = view.max - origin - rect.max * scale;
    // Content that fits rests at the top left.
    return {{std::min(atHigh.x, atLow.x), atHigh.y}, {atLow.x, std::max(atLow.y, atHigh.y)}};
}

Vec2 ScrollView::Offset() const {
    return ContentRect() ? Vec2(ContentRect()->Object().AnchoredPosition()) : Vec2();
}

void ScrollView::MoveTo(Vec2 offset) {
    if (RectTransform* inner = ContentRect()) {
        const Vec2 allowed = glm::mix(Offset(), offset, glm::bvec2(horizontal, vertical));
        if (allowed != Offset())
            inner->Object().SetAnchoredPosition(allowed);
    }
}

Vec2 ScrollView::NormalizedPosition() const {
    Canvases::Current().Settle();
    const Rect range = Range();
    const Vec2 offset = Offset();
    return {InverseLerp(range.max.x, range.min.x, offset.x), 1 - InverseLerp(range.min.y, range.max.y, offset.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Canvases::Current().Settle();
    StopMovement();
    const Rect range = Range();
    // The offset falls as the position rises: in a range from 0 to 600, position 1 gives 0 and
    // 0.25 gives 450.
    MoveTo(range.max - range.Size() * glm::clamp(position, 0.0f, 1.0f));
}

void ScrollView::StopMovement() {
    _velocity = _wheelLeft = {};
}

void ScrollView::AffectBelow(Inherited& state) const {
    state.ClipTo(Rectangle().LocalRect(), 0);
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    // A drag across the list is left to a view around it that goes that way.
    const bool suits = std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
    const SceneObject* parent = Object().Parent();
    return suits || !parent || !parent->GetComponentInParents<ScrollView>();
}

void ScrollView::HandleBeginDrag(const PointerEvent& event) {
    StopMovement();
    _dragging = true;
    _springs = elastic;
    // Measured from the finger's previous point, so that the movement in this event is not lost
    // when HandleDrag follows.
    _grip = Offset() - Rectangle().ToLocal(event.position - event.delta);
    _lastOffset = Offset();
}

void ScrollView::HandleDrag(const PointerEvent& event) {
    const Rect range = Range();
    const Vec2 wanted = _grip + Rectangle().ToLocal(event.position), view = Rectangle().Size();
    const Vec2 inside = glm::clamp(wanted, range.min, range.max), excess = elastic ? wanted - inside : Vec2();
    MoveTo(inside + Vec2(RubberBand(excess.x, view.x), RubberBand(excess.y, view.y)));
}

bool ScrollView::Catch() {
    // Read before StopMovement clears it. Slower movement is stopped too, but the touch then goes
    // on as a normal press.
    const bool wasGliding = glm::length(_velocity) > GlideSpeed;
    StopMovement();
    return wasGliding;
}

void ScrollView::Scroll(float notches) {
    _velocity = {};
    _wheelLeft += (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * UnitsPerNotch;
}

void ScrollView::HandleDisabled() {
    // A view that is not running is passed over by the router, so the end of the drag would not
    // arrive.
    _dragging = false;
    StopMovement();
}

void ScrollView::LateTick() {
    const float delta = Time::RealDelta();
    if (delta <= 0)
        return;
    // The share of a distance covered in this tick. The exponential makes two short ticks cover as
    // much as one of their joint length.
    const auto share = [delta](float rate) { return 1 - std::exp(-rate * delta); };
    Vec2 offset = Offset();
    if (_dragging) {
        // Smoothed over several ticks, so a finger that rests before letting go leaves little
        // speed for the glide.
        _velocity = Lerp(_velocity, (offset - std::exchange(_lastOffset, offset)) / delta, share(20));
        return;
    }

    // A list that was refilled in this frame keeps its place.
    Canvases::Current().Settle();
    const Rect range = Range();
    for (int axis = 0; axis < 2; ++axis) {
        float &position = offset[axis], &speed = _velocity[axis], &wheel = _wheelLeft[axis];
        // Changes just this local copy; MoveTo ignores a locked axis.
        if (!(axis == 0 ? horizontal : vertical))
            position = range.min[axis];
        const auto inside = [&](float value) { return std::clamp(value, range.min[axis], range.max[axis]); };
        if (wheel != 0) {
            const float step = std::abs(wheel) < 1 ? wheel : wheel * share(WheelGlide);
            // Cuts off what would pass the end, so turning back responds at once. At 550 of 600
            // with 190 left and a step of 40, the position becomes 590 and 10 remain.
            wheel = inside(position + wheel) - inside(position + step);
            position = inside(position + step);
        }
        position += speed * delta;
        const float excess = position - inside(position);
        speed = std::abs(speed) < RestSpeed ? 0 : speed * (1 - share(excess == 0 ? Friction : WallFriction));
        position = _springs && std::abs(excess) > 0.3f ? position - excess * share(Spring) : inside(position);
    }
    // Stays on until the glide has stopped within the range. After that, content that shrinks is
    // clamped at once.
    _springs &= _velocity != Vec2() || !range.Contains(offset);
    MoveTo(offset);
}

} // namespace Velkor
