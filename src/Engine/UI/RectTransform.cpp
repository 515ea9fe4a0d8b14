/*
 * Works out an object's rectangle from its anchors, margins and content, or from what a layout has
 * imposed through Place. Setters go through Change, which recomputes the rectangle and tells the
 * parent's layout; Place and changes from above use Refresh alone. When the local rectangle
 * differs from the last one announced, Refresh carries on to the rectangles below and then to the
 * UI components of the object.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Canvases.h"
#include "Engine/UI/Layout.h"

namespace Velkor {

REGISTER_COMPONENT(RectTransform)
VELKOR_AT_START ComponentTag::Register("Rect", {&ComponentType::Of<RectTransform>(), true});

namespace {

/// Objects without a rectangle hand their parent's on.
void RefreshBelow(const SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        if (auto* rectangle = child->GetComponent<RectTransform>())
            rectangle->Refresh();
        else
            RefreshBelow(*child);
    }
}

/// As drawn: below a world canvas, at the projection of the canvas's object.
Mat4 DrawnMatrix(const SceneObject& object) {
    Mat4 below(1);
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        // Tested before the local placement is multiplied in, because the projection replaces the
        // canvas's own placement and all that lies above it.
        if (const auto* canvas = at->GetComponent<Canvas>(); canvas && canvas->IsInWorld()) {
            const Affine projection = static_cast<const WorldCanvas*>(canvas)->Projection();
            const Mat4 placement{Vec4(projection.x, 0, 0), Vec4(projection.y, 0, 0), Vec4(0, 0, 1, 0),
                                 Vec4(projection.origin, 0, 1)};
            return placement * below;
        }
        below = PlacedIn(Mat4(1), at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * below;
    }
    return object.WorldMatrix();
}

} // namespace

Rect RectTransform::Anchors() const {
    const Rect preset = SpanOf(anchor);
    return {anchorMin.value_or(preset.min), anchorMax.value_or(preset.max)};
}

Rect RectTransform::ParentRect() const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (canvas && canvas->IsInWorld())
        return {};
    const SceneObject* parent = Object().Parent();
    // Skips ancestors without a rectangle, matching RefreshBelow, which passes through them on the
    // way down.
    if (const RectTransform* outer = parent ? parent->GetComponentInParents<RectTransform>() : nullptr)
        return outer->LocalRect();
    return canvas ? Rect{{}, Screen::Size()} : Rect{};
}

Rect RectTransform::ScreenRect() const {
    Canvases::Current().Settle();
    return Affine::Of(DrawnMatrix(Object())).Bounds(LocalRect());
}

bool RectTransform::Contains(Vec2 screenPoint) const {
    Canvases::Current().Settle();
    const Affine transform = Affine::Of(DrawnMatrix(Object()));
    return !transform.IsFlat() && LocalRect().Contains(transform.Inverse(screenPoint));
}

bool RectTransform::FollowsContent(int axis) const {
    return size[axis] == 0 && _imposed[axis] == Free && (_isPlaced || !IsStretched(axis));
}

Vec2 RectTransform::NaturalSize() const {
    // Chosen per axis: a size of (200, 0) with content of (80, 30) gives (200, 30).
    return glm::mix(size, _content, glm::equal(size, Vec2()));
}

void RectTransform::SetSize(Vec2 value) {
    SetExtent(0, value.x);
    SetExtent(1, value.y);
}

void RectTransform::SetExtent(int axis, float extent) {
    if (IsStretched(axis) && !_isPlaced) {
        // The pivot divides the growth so that its point stays put. From 100 to 140 with a pivot
        // of 0.25, the low margin shrinks by 10 and the high one by 30.
        const float growth = extent - _size[axis], low = Pivot()[axis];
        (axis == 0 ? margins.left : margins.bottom) -= growth * low;
        (axis == 0 ? margins.right : margins.top) -= growth * (1 - low);
    } else if (std::exchange(size[axis], extent) == extent) {
        return;
    }
    Change();
}

void RectTransform::SetAnchors(const Rect& shares) {
    anchorMin = shares.min;
    anchorMax = shares.max;
    Change();
}

void RectTransform::SetMargins(const Insets& value) {
    margins = value;
    Change();
}

void RectTransform::SetContentSize(Vec2 content) {
    const Vec2 before = NaturalSize();
    _content = content;
    // Layouts report their content on every run; without this test each report would queue the
    // outer layout again.
    if (NaturalSize() != before)
        Change();
}

void RectTransform::Place(Vec2 origin, Vec2 imposed) {
    Object().SetOrigin(origin);
    if (_isPlaced && _imposed == imposed)
        return;
    _isPlaced = true;
    _imposed = imposed;
    // Refresh rather than Change, because the caller is the layout itself, and invalidating it
    // from here would make it run again.
    Refresh();
}

void RectTransform::Change() {
    Refresh();
    InvalidateOuterLayout();
}

void RectTransform::Refresh() {
    if (!_isLoaded)
        return;
    _size = glm::mix(_imposed, NaturalSize(), glm::equal(_imposed, Vec2(Free)));
    if (!_isPlaced) {
        const Rect parent = ParentRect(), anchors = Anchors();
        // In a parent from 0 to 800, anchors of 0.25 and 0.75 span 200 to 600; margins of 10 leave
        // a size of 380. On an unstretched axis both ends coincide and the origin goes to that
        // point.
        const Rect span{parent.min + parent.Size() * anchors.min, parent.min + parent.Size() * anchors.max};
        const Rect inside = margins.Inside(span);
        const glm::bvec2 stretched(IsStretched(0), IsStretched(1));
        _size = glm::mix(_size, inside.Size(), stretched);
        Object().SetOrigin(glm::mix(span.min, inside.min + inside.Size() * Pivot(), stretched));
    }

    // A mere shift of the origin stops here, since the rectangles below are anchored in local
    // coordinates.
    if (std::exchange(_announced, LocalRect()) == LocalRect())
        return;
    RefreshBelow(Object());
    for (Component* component : Object().Components())
        if (auto* part = dynamic_cast<UIComponent*>(component))
            part->HandleResized();
}

void RectTransform::HandleLoaded() {
    // A canvas fills what is around it unless it is told otherwise.
    const Canvas* canvas = GetComponent<Canvas>();
    const bool isPlain = anchor == Anchor::Center && !anchorMin && size == Vec2();
    if (canvas && !canvas->IsInWorld() && isPlain)
        anchor = Anchor::Fill;
    // Must be set first, or Refresh would return without doing anything.
    _isLoaded = true;
    Refresh();
}

void RectTransform::HandleParentChanged() {
    // The place came from the old parent's layout. Anchors count again until another layout places
    // the object.
    _isPlaced = false;
    _imposed = Vec2(Free);
    Refresh();
}

void RectTransform::InvalidateOuterLayout() const {
    if (Layout* layout = Object().Parent() ? Object().Parent()->GetComponent<Layout>() : nullptr)
        layout->Invalidate();
}

} // namespace Velkor
