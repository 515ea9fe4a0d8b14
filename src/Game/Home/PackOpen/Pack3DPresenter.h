/*
 * Declares the service that animates the pack, driven by injected tween settings and by the
 * controller's `OnPackOpen`. It has no public methods of its own: everything runs from
 * `Initialize` and that event.
 */
#pragma once

#include "Engine/Engine.h"

namespace Velkor {
class Model;
struct PackOpenSettings;
} // namespace Velkor

namespace Velkor::PackOpen {

class PackOpenAssetProvider;
class PackOpenController;

/// The pack itself: it flies in, sways while it waits, and swells until it bursts.
class Pack3DPresenter : public Service {
public:
    struct Settings {
        TweenSettings<Vec3> moveTween, rotateTween, idleRotateTween;
        TweenSettings<float> openingColorTintTween;
        TweenSettings<Vec3> openingShakeTween;
        TweenSettings<float> inflationEffectTween, scaleDownTween;
        FIELDS(moveTween, rotateTween, idleRotateTween, openingColorTintTween, openingShakeTween, inflationEffectTween,
               scaleDownTween)
    };

private:
    void Initialize() override;
    Task StartAppearAnimation();
    void OnPackOpen();
    void ShowOpenParticle();
    void StartOpeningAnimation();

    const Settings& _settings = Inject();
    const PackOpenSettings& _packOpenSettings = Inject();
    PackOpenAssetProvider& _packAssetProvider = Inject();
    PackOpenController& _packOpenController = Inject();
    // Both are set in `Initialize`, before it subscribes to the event whose handler uses them.
    Ref<SceneObject> _packViewInstance;
    Ref<Model> _packViewRenderer;
    // Holds the running entry animation, so that a tap before its end can cancel it.
    TaskSlot _appearing;
};

} // namespace Velkor::PackOpen
