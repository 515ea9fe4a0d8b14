/*
 * Plays a bulge as two tweens of one weight, out and back.
 */
#include "Game/Gameplay/TubeSystem/TubeView.h"

#include "Engine/Render/Model.h"

namespace Velkor {

void TubeView::Animate(float strength, float speed) {
    // Finishes a running bulge first, so that two sequences don't both write the weight.
    _blendShapeTween.Complete();
    _blendShapeTween = Sequence(*this)
                           .Then(Bulge(0, strength, startDuration / speed, startEase))
                           .Then(Bulge(strength, 0, endDuration / speed, endEase));
}

Tween TubeView::Bulge(float from, float to, float seconds, Ease ease) {
    const auto apply = [this](float weight) {
        _blendShapeWeight = weight;
        // The model takes a fraction: a weight of 50 becomes 0.5.
        meshRenderer->SetBlendShapeWeight(weight / 100);
    };
    return Tween::Value(*this, from, to, seconds, apply, ease);
}

REGISTER_COMPONENT(TubeView)

} // namespace Velkor
