/*
 * Plays the pack's animations from its arrival to its opening. `Initialize` makes the pack and
 * starts the entry, which turns into an endless-looking wait only when its rotation has ended.
 * `OnPackOpen` stops that sequence wherever it stands and starts the opening tweens together.
 */
#include "Game/Home/PackOpen/Pack3DPresenter.h"

#include "Engine/Render/Model.h"
#include "Game/Home/PackOpen/PackOpenAssetProvider.h"
#include "Game/Home/PackOpen/PackOpenController.h"

namespace Velkor::PackOpen {

void Pack3DPresenter::Initialize() {
    _packViewInstance = &Instantiate(_packAssetProvider.GetPackTemplate(_packOpenSettings.PackRarity));
    _packViewRenderer = &_packViewInstance->Require<Model>();
    _appearing = StartAppearAnimation();
    _packOpenController.OnPackOpen.Subscribe(*this, &Pack3DPresenter::OnPackOpen);
}

Task Pack3DPresenter::StartAppearAnimation() {
    // Not awaited, so the pack moves and turns at once; only the turn decides when the idle one
    // begins.
    Tween::Position(_packViewInstance, _settings.moveTween);
    co_await Tween::LocalEulerAngles(_packViewInstance, _settings.rotateTween);
    Tween::LocalEulerAngles(_packViewInstance, _settings.idleRotateTween);
}

void Pack3DPresenter::OnPackOpen() {
    ShowOpenParticle();
    // Cancelled before the tweens are completed, or finishing the entry turn could resume the task
    // and start the idle turn under the opening shake.
    _appearing.Cancel();
    Tween::CompleteAll(_packViewInstance);
    StartOpeningAnimation();
}

void Pack3DPresenter::ShowOpenParticle() {
    Instantiate(_packAssetProvider.GetPackOpenParticleTemplate(_packOpenSettings.PackRarity));
}

void Pack3DPresenter::StartOpeningAnimation() {
    const Ref<Model> model = _packViewRenderer;
    Tween::Value(model, _settings.openingColorTintTween,
                 [model](float intensity) { model->SetFloat("_WhiteTintIntensity", intensity); });
    Tween::Value(model, _settings.inflationEffectTween, [model](float weight) { model->SetBlendShapeWeight(weight); });
    Tween::Rotation(_packViewInstance, _settings.openingShakeTween);
    Tween::Scale(_packViewInstance, _settings.scaleDownTween);
}

} // namespace Velkor::PackOpen
