/*
 * Shows a building in the stronghold as a site or as the finished model, whichever the access
 * handler reports. The presenter spawns the view, passes its clicks on through its own event and
 * switches the upgrade glow as the upgrade timer starts and completes. The glow goes from the view
 * through its overlay effect to a fade of two material values. Construction waits, then spawns the
 * view afresh and lets it grow.
 */
#include "Game/Stronghold/World/BuildingViews.h"

#include "Engine/Engine.h"
#include "Game/Core/Stronghold/BuildingDefinition.h"
#include "Game/Meta/Stronghold/StrongholdLoader.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"

namespace Velkor {

namespace {

constexpr float ConstructionSeconds = 1.75f;
constexpr float GrowSeconds = 0.33f;

} // namespace

REGISTER_COMPONENT(OverlayFX)
REGISTER_COMPONENT(BuildingOverlayEffect)
REGISTER_COMPONENT(BuildingView)
REGISTER_COMPONENT(BuildingConstructionView)

void BuildingOverlayEffect::ToggleEffect(bool on) {
    if (on) {
        Object().SetActive(true);
        if (mainParticle)
            mainParticle->Play();
        overlayFx->FadeIn(fadeSeconds);
    } else {
        if (mainParticle)
            mainParticle->Stop();
        // The object stays active, so that the glow can sink away.
        overlayFx->FadeOut(fadeSeconds);
    }
}

void OverlayFX::HandleCreated() {
    // The material's own values are kept before Show(0) overrides them, as every later share is
    // taken from them.
    const Appearance& full = targetRenderer->CurrentMaterial().appearance;
    _fullScale = full.gradientScale;
    _fullOffset = full.gradientOffset;
    Show(0);
    // The particles come from all over the glow, and are as large as it is.
    const Vec3 size = targetRenderer->CurrentMesh()
                          ? targetRenderer->CurrentMesh()->LocalBounds().Size() * targetRenderer->Object().WorldScale()
                          : Vec3(1);
    for (const Ref<ParticleSystem>& particles : particleSystems) {
        particles->settings.shape = EmitterShape::Box;
        particles->settings.box = size;
        // The longest side decides: a glow of 4 by 2 by 3 with the default 0.15 gives a multiplier
        // of 0.6.
        particles->SetStartSizeMultiplier(std::max({size.x, size.y, size.z}) * particleSizeMultiplier);
    }
}

void OverlayFX::Fade(float from, float to, float seconds) {
    _fade.Stop();
    _fade = Tween::Value(*this, from, to, seconds, [this](float share) { Show(share); }, Ease::InExpo);
}

void OverlayFX::Show(float share) {
    targetRenderer->SetFloat("_Gradient_Scale", _fullScale * share);
    targetRenderer->SetFloat("_Gradient_Offset", _fullOffset * share);
}

void BuildingView::PlayUpgradeVfx() {
    if (upgradeOverlayFx)
        upgradeOverlayFx->ToggleEffect(true);
}

void BuildingView::StopUpgradeVfx() {
    if (upgradeOverlayFx)
        upgradeOverlayFx->ToggleEffect(false);
}

void BuildingView::HandlePointerDown() {
    if (meshTransform)
        Tween::Scale(*meshTransform, pressedScale, pressSeconds, Ease::OutSine);
}

// With a mesh the click waits until it is back at full size, 0.25 seconds by default, and without
// one it is raised at once. A release that does not click still restores the size.
void BuildingView::HandlePointerUp(bool invokeClick) {
    if (!meshTransform) {
        if (invokeClick)
            OnClick.Raise();
        return;
    }
    Tween::Scale(*meshTransform, 1.0f, pressSeconds, Ease::OutSine).OnComplete(*this, [this, invokeClick] {
        if (invokeClick)
            OnClick.Raise();
    });
}

void BuildingConstructionView::HandleCreated() {
    if (constructionVfxObject)
        constructionVfxObject->SetActive(false);
}

void Building3DPresenter::Initialize() {
    _upgrade.UpgradeTimer().Started.Subscribe(*this, [this] {
        if (_view)
            _view->PlayUpgradeVfx();
    });
    _upgrade.UpgradeTimer().Completed.Subscribe(*this, [this] {
        if (_view)
            _view->StopUpgradeVfx();
    });
    CreateRender();
}

// Replaces the current view. The lock state is read anew on each call, so the same method makes
// the site first and the building once it is unlocked.
void Building3DPresenter::CreateRender() {
    if (_view)
        _view->Object().Destroy();
    // Cleared so that a built view leaves no site for Construct to use.
    _constructionView = {};

    const bool isBuilt = _access.IsBuildingUnlocked();
    const Template& asset =
        isBuilt ? _definition.buildingViewAssetReference : _definition.constructionViewAssetReference;
    SceneObject* spawned = _loader.SpawnBuilding(asset.Path());
    if (!spawned) {
        Log::Error("The view of {} is not loaded: {}", _definition.Id(), asset.Path());
        return;
    }
    _view = spawned->Require<BuildingView>();
    if (!isBuilt)
        _constructionView = spawned->Require<BuildingConstructionView>();
    // The timer may have started before this view existed, and its Started event would then not
    // reach it.
    if (_upgrade.UpgradeTimer().IsRunning())
        _view->PlayUpgradeVfx();
    // Relayed, so that those who listen to the presenter need not subscribe again when the view is
    // replaced.
    _view->OnClick.Subscribe(*this, [this] { _onBuildingClick.Raise(); });
    _onViewCreated.Raise(*_view);
}

// A call during a running construction is ignored, so the wait and the growth never overlap with a
// second run.
void Building3DPresenter::CreateConstructedBuildingView() {
    if (!_construction.IsRunning())
        _construction = Construct();
}

Task Building3DPresenter::Construct() {
    if (_constructionView && _constructionView->constructionVfxObject)
        _constructionView->constructionVfxObject->SetActive(true);
    co_await Delay(ConstructionSeconds);

    // The effect takes its position from the site, so it must be made before CreateRender destroys
    // that.
    if (_constructionView && _constructionView->createVfxTemplate)
        Instantiate(_constructionView->createVfxTemplate, {.position = _constructionView->Object().Position()});
    CreateRender();
    // Growth adds 0.33 seconds to the wait of 1.75, so the whole takes about 2.08 seconds.
    if (_view)
        co_await Tween::Scale(_view->Object(), 1.0f, GrowSeconds, Ease::OutBack).From(0.0f);
}

} // namespace Velkor
