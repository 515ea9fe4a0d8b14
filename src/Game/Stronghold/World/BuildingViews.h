#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Model.h"
#include "Engine/Scene/References.h"
#include "Engine/Tween/Tween.h"
#include "Game/Stronghold/World/StrongholdCamera.h"

namespace Velkor {

struct BuildingData;
struct BuildingDefinition;
class IBuildingAccessHandler;
class IBuildingLoader;
class IBuildingUpgradeHandler;

/// A glow laid over a building that rises through it as it comes and sinks as it goes: the sweep of its model's
/// material, from nothing up to the material's own.
class OverlayFX : public Component {
public:
    Ref<Model> targetRenderer;
    /// Spread over the glow, and sized to it.
    std::vector<Ref<ParticleSystem>> particleSystems;
    float particleSizeMultiplier = 0.15f;
    FIELDS(targetRenderer, particleSystems, particleSizeMultiplier)

    /// From nothing up to the full glow.
    void FadeIn(float seconds) { Fade(0, 1, seconds); }
    /// From the full glow down to nothing.
    void FadeOut(float seconds) { Fade(1, 0, seconds); }

private:
    void HandleCreated() override;
    void Fade(float from, float to, float seconds);
    void Show(float share);

    float _fullScale = 0, _fullOffset = 0;
    /// The last fade, which a new one stops so that the two never set the glow in turn.
    Tween _fade;
};

/// A glow over a building, with its particles.
class BuildingOverlayEffect : public Component {
public:
    OptionalRef<ParticleSystem> mainParticle;
    Ref<OverlayFX> overlayFx;
    float fadeSeconds = 0.5f;
    FIELDS(mainParticle, overlayFx, fadeSeconds)

    void ToggleEffect(bool on);
};

/// One look of a building, which takes its taps.
class BuildingView : public Component, public IStrongholdPointerTarget {
public:
    /// Added to the camera's pose when it flies here.
    Vec3 CameraPositionOffset, CameraRotationOffset;
    OptionalRef<BuildingOverlayEffect> FireOverlay;
    OptionalRef<BuildingOverlayEffect> upgradeOverlayFx;
    OptionalRef<SceneObject> meshTransform;
    float pressedScale = 0.95f, pressSeconds = 0.25f;
    FIELDS(CameraPositionOffset, CameraRotationOffset, FireOverlay, upgradeOverlayFx, meshTransform, pressedScale,
           pressSeconds)

    Event<> OnClick;

    void PlayUpgradeVfx();
    void StopUpgradeVfx();
    void HandlePointerDown() override;
    void HandlePointerUp(bool invokeClick) override;
};

/// The site before the building stands.
class BuildingConstructionView : public BuildingView {
public:
    OptionalRef<SceneObject> constructionVfxObject;
    Template createVfxTemplate;
    FIELDS_WITH_BASE(BuildingView, constructionVfxObject, createVfxTemplate)

private:
    void HandleCreated() override;
};

class IBuildingViewHandler {
public:
    virtual ~IBuildingViewHandler() = default;

    virtual const Event<BuildingView&>& OnViewCreated() const = 0;
    virtual const Event<>& OnBuildingClick() const = 0;
    virtual BuildingView* ViewInstance() const = 0;
    virtual void CreateConstructedBuildingView() = 0;
};

/// Shows the site or the building, and the glow of a running upgrade.
class Building3DPresenter : public Service, public IBuildingViewHandler {
public:
    const Event<BuildingView&>& OnViewCreated() const override { return _onViewCreated; }
    const Event<>& OnBuildingClick() const override { return _onBuildingClick; }
    BuildingView* ViewInstance() const override { return _view ? _view.Get() : nullptr; }
    void CreateConstructedBuildingView() override;

private:
    void Initialize() override;
    void CreateRender();
    Task Construct();

    const BuildingDefinition& _definition = Inject();
    IBuildingAccessHandler& _access = Inject();
    IBuildingUpgradeHandler& _upgrade = Inject();
    IBuildingLoader& _loader = Inject();
    Event<BuildingView&> _onViewCreated;
    Event<> _onBuildingClick;
    Ref<BuildingView> _view;
    Ref<BuildingConstructionView> _constructionView;
    /// The construction's wait and growth, which end with the scene.
    Task _construction;
};

} // namespace Velkor
