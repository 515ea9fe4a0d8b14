#pragma once

#include "Engine/UI/UIComponent.h"

namespace Velkor {

class Canvas;
class Graphic;
class Layout;
class UiDrawList;
class UiPainter;
struct UiMesh;

/// The whole interface of a run: it settles layouts, knows what shows where, and draws it.
class Canvases : public System {
public:
    struct Shown {
        Graphic* graphic;
        Inherited state;
        int sequence;

        /// Whether a touch at this point of the screen stops here.
        bool IsHit(Vec2 point) const;
        /// Whether nothing in that area of the screen shows through it.
        bool Hides(const Rect& area) const;
    };

    Canvases();
    ~Canvases() override;
    static Canvases& Current() { return Runtime::Get<Canvases>(); }

    /// Carries out the layouts that are due, which otherwise happens at the end of the frame.
    void Settle();

    /// The enabled graphics, back to front; valid until the next call or change.
    std::span<const Shown> Collect();
    /// The topmost graphic that takes a touch there, optionally only among those on and below an object.
    std::optional<Shown> HitTest(Vec2 point, const SceneObject* within = nullptr);
    /// Needs no GL.
    const UiMesh& BuildMesh();

private:
    friend class Canvas;
    friend class Layout;

    void Queue(Layout& layout);
    void Visit(const SceneObject& object, Inherited state, const Mat4& placement);
    void FollowScreen();
    void Draw();

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<Layout>> _due, _settling;
    std::vector<Shown> _shown;
    std::vector<UIComponent*> _parts;
    Vec2 _screen;
    std::unique_ptr<UiDrawList> _list;
    std::unique_ptr<UiPainter> _painter;
};

} // namespace Velkor
