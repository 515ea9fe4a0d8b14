/*
 * Settles queued layouts, walks the canvases into one flat list of graphics in drawing order, and
 * uses that list both to find what a touch meets and to build the mesh. Collect settles first,
 * then Visit carries the inherited state down each object tree and records a copy for each
 * graphic. HitTest searches the list from the top, while BuildMesh paints it from the bottom. The
 * list is a member that is filled anew, so a span from Collect holds only until the next call.
 */
#include "Engine/UI/Canvases.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/UiPainter.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/Theme.h"
#include "Engine/UI/UiDrawList.h"

namespace Velkor {
namespace {

/// Each level of nested layouts takes a round or two.
constexpr int MostRounds = 64;

Mat4 MatrixOf(const Affine& affine) {
    return {Vec4(affine.x, 0, 0), Vec4(affine.y, 0, 0), Vec4(0, 0, 1, 0), Vec4(affine.origin, 0, 1)};
}

Mat4 LocalMatrix(const SceneObject& object) {
    return PlacedIn(Mat4(1), object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

/// Whether it is drawn, or hidden, as part of another. What is lifted out of a canvas is not switched off with it.
bool IsNested(const Canvas& canvas) {
    // A canvas under one that is switched off counts as a root only if it overrides the sorting
    // and no running canvas lies further out.
    for (const SceneObject* outer = canvas.Object().Parent(); outer; outer = outer->Parent())
        if (const auto* around = outer->GetComponent<Canvas>();
            around && (around->IsRunning() || !canvas.OverridesSorting()))
            return true;
    return false;
}

} // namespace

Canvases::Canvases() {
    OnPhase(Phase::Layout).Subscribe(*this, &Canvases::Settle);
    Runtime::Get<Renderer>().OnOverlay.Subscribe(*this, &Canvases::Draw);
}

Canvases::~Canvases() = default;

void Canvases::Queue(Layout& layout) {
    // A pooled layout that goes back before this settles still clears its mark when it does.
    _due.push_back(Ref<Layout>::Lasting(layout));
}

void Canvases::FollowScreen() {
    if (std::exchange(_screen, Screen::Size()) != Screen::Size())
        for (const Ref<Canvas>& canvas : _canvases)
            canvas->Rectangle().Refresh();
}

void Canvases::Settle() {
    // A component that is resized on the way may ask where things are.
    if (!_settling.empty())
        return;
    FollowScreen();
    for (int round = 0; round < MostRounds && !_due.empty(); ++round) {
        // An update may queue more layouts; those land in _due and wait for the next round,
        // leaving the list being looped over alone. What is left after the last round stays for
        // the next Settle.
        std::swap(_due, _settling);
        for (const Ref<Layout>& layout : _settling)
            if (layout)
                Guarded([&] { layout->Update(); });
        _settling.clear();
    }
}

void Canvases::Visit(const SceneObject& object, Inherited state, const Mat4& placement) {
    state.transform = Affine::Of(placement);
    // The placement passed on to children leaves the shift out, so adding it at every level does
    // not make it pile up.
    state.transform.origin += state.shift;
    if (state.transform.IsFlat())
        return;

    _parts.clear();
    for (Component* component : object.Components()) {
        auto* part = dynamic_cast<UIComponent*>(component);
        if (part && part->IsRunning())
            _parts.push_back(part);
    }
    // All parts act before any graphic takes its copy, so a group listed after an image still
    // fades it.
    for (const UIComponent* part : _parts)
        part->Affect(state);
    for (UIComponent* part : _parts) {
        if (auto* graphic = dynamic_cast<Graphic*>(part)) {
            Shown& shown = _shown.emplace_back(graphic, state, static_cast<int>(_shown.size()));
            for (const UIComponent* other : _parts)
                other->AffectOwn(shown.state);
        }
    }
    // Comes after the copies are made, so a mask clips the children and not the graphic beside it.
    for (const UIComponent* part : _parts)
        part->AffectBelow(state);

    // The recursion refills _parts, so nothing from here on may rely on it.
    for (const SceneObject* child : object.Children())
        if (child->IsActive())
            Visit(*child, state, placement * LocalMatrix(*child));
}

std::span<const Canvases::Shown> Canvases::Collect() {
    Settle();
    _shown.clear();
    for (const Ref<Canvas>& canvas : _canvases) {
        if (IsNested(*canvas))
            continue;
        const Mat4 placement = canvas->IsInWorld() ? MatrixOf(static_cast<WorldCanvas&>(*canvas).Projection())
                                                   : canvas->Object().WorldMatrix();
        Visit(canvas->Object(), {.clip = {{}, _screen}, .order = canvas->Order()}, placement);
    }
    // The sequence breaks ties between equal orders, so what comes later in the walk lies on top
    // and an unstable sort cannot shuffle them.
    const auto place = [](const Shown& shown) { return std::pair(shown.state.order, shown.sequence); };
    if (!std::ranges::is_sorted(_shown, {}, place))
        std::ranges::sort(_shown, {}, place);
    return _shown;
}

bool Canvases::Shown::IsHit(Vec2 point) const {
    if (!graphic->IsRaycastTarget() || !state.takesInput || !state.blocksRaycasts || !state.clip.Contains(point) ||
        !graphic->TouchRect().Contains(state.transform.Inverse(point)))
        return false;
    for (const SceneObject* object = &graphic->Object(); object; object = object->Parent())
        for (const Component* component : object->Components())
            if (auto* filter = dynamic_cast<const IHitFilter*>(component))
                if (component->IsRunning() && !filter->IsHit(point))
                    return false;
    return true;
}

std::optional<Canvases::Shown> Canvases::HitTest(Vec2 point, const SceneObject* within) {
    const auto shown = Collect();
    const auto top = std::find_if(shown.rbegin(), shown.rend(), [&](const Shown& candidate) {
        return candidate.IsHit(point) && (!within || candidate.graphic->Object().IsWithin(*within));
    });
    // Gives a copy, as the next Collect overwrites the list.
    return top != shown.rend() ? std::optional(*top) : std::nullopt;
}

const UiMesh& Canvases::BuildMesh() {
    if (!_list)
        _list = std::make_unique<UiDrawList>(Theme::Current());
    auto shown = Collect();
    // Nothing shows through a page that covers the screen.
    for (size_t i = shown.size(); i-- > 0;) {
        // Of 10 graphics with the topmost cover at index 6, only 6 to 9 are painted.
        if (shown[i].Hides({{}, _screen})) {
            shown = shown.subspan(i);
            break;
        }
    }
    return _list->Build(_screen, Runtime::Get<Screen>().PixelsPerUnit(), [this, &shown] {
        for (const auto& [graphic, state, sequence] : shown) {
            _list->state = state;
            // What is fully faded is not painted, yet IsHit can still find it.
            if (state.tint.a > 0 && !IsEmpty(state.clip))
                Guarded([&] { graphic->Paint(*_list); });
        }
    });
}

bool Canvases::Shown::Hides(const Rect& area) const {
    // A turned graphic fills less than its bounds, so it does not count as a cover.
    if (state.tint.a < 0.995f || state.transform.x.y != 0)
        return false;
    const Rect covered = Intersection(state.transform.Bounds(graphic->Rectangle().LocalRect()), state.clip);
    // An edge that falls 0.005 short of the screen's still counts as reaching it.
    return Grown(covered, 0.01f).Contains(area.min) && Grown(covered, 0.01f).Contains(area.max) && graphic->IsOpaque();
}

void Canvases::Draw() {
    const UiMesh& mesh = BuildMesh();
    if (!_painter)
        _painter = std::make_unique<UiPainter>();
    _painter->Draw(mesh, _screen, Runtime::Get<Screen>().PixelsPerUnit());
    // Patches carry new atlas pixels to the painter, so they may go only once it has drawn.
    _list->ClearPatches();
    RenderStats& stats = Runtime::Get<Renderer>().stats;
    stats.drawCalls += static_cast<int>(mesh.batches.size());
    stats.triangles += static_cast<int>(mesh.indices.size() / 3);
}

} // namespace Velkor
