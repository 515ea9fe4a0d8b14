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

REGISTER_COMPONENT(BuildingOverlayEffect)
REGISTER_COMPONENT(BuildingView)
REGISTER_COMPONENT(BuildingConstructionView)

void BuildingOverlayEffect::ToggleEffect(bool on) {
    if (on) {
        Object().SetActive(true);
        if (mainParticle)
            mainParticle->Play();
        Fade(fullAlpha);
    } else {
        if (mainParticle)
            mainParticle->Stop();
        Fade(0);
    }
}

void BuildingOverlayEffect::Fade(float to) {
    Tween::Value(
        *this, _alpha, to, fadeSeconds,
        [this](float alpha) {
            _alpha = alpha;
            for (const Ref<Model>& model : overlayModels)
                model->SetFloat("_Alpha", alpha);
        },
        Ease::InExpo);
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

void Building3DPresenter::CreateRender() {
    if (_view)
        _view->Object().Destroy();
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
    if (_upgrade.UpgradeTimer().IsRunning())
        _view->PlayUpgradeVfx();
    _view->OnClick.Subscribe(*this, [this] { _onBuildingClick.Raise(); });
    _onViewCreated.Raise(*_view);
}

void Building3DPresenter::CreateConstructedBuildingView() {
    if (!_construction.IsRunning())
        _construction = Construct();
}

Task Building3DPresenter::Construct() {
    if (_constructionView && _constructionView->constructionVfxObject)
        _constructionView->constructionVfxObject->SetActive(true);
    co_await Delay(ConstructionSeconds);

    if (_constructionView && _constructionView->createVfxTemplate)
        Instantiate(_constructionView->createVfxTemplate, {.position = _constructionView->Object().Position()});
    CreateRender();
    if (_view)
        co_await Tween::Scale(_view->Object(), 1.0f, GrowSeconds, Ease::OutBack).From(0.0f);
}

} // namespace Velkor
