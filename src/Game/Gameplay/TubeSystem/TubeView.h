#pragma once

#include "Engine/Scene/References.h"
#include "Engine/Tween/Tween.h"

namespace Velkor {

class Model;

/// On the root of a tube's template.
class TubeView : public Component {
public:
    /// What bulges.
    Ref<Model> meshRenderer;
    std::vector<Ref<SceneObject>> spawnPoints;
    Ease startEase = Ease::OutExpo;
    float startDuration = 0.33f;
    Ease endEase = Ease::OutBack;
    float endDuration = 0.33f;
    FIELDS(meshRenderer, spawnPoints, startEase, startDuration, endEase, endDuration)

    const std::vector<Ref<SceneObject>>& SpawnPoints() const { return spawnPoints; }
    /// From 0 to 100.
    float CurrentBlendShapeWeight() const { return _blendShapeWeight; }

    /// Bulges to `strength` and back, `speed` times as fast as authored.
    virtual void Animate(float strength, float speed);

private:
    Tween Bulge(float from, float to, float seconds, Ease ease);

    float _blendShapeWeight = 0;
    Tween _blendShapeTween;
};

} // namespace Velkor
