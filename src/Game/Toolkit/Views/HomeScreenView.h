#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"

namespace Velkor {

/// A page that fades in and pops its parts one after another. `Show` and `Hide` do not cancel each other.
class HomeScreenView : public Component {
public:
    struct ScaleTweenSettings {
        Ref<SceneObject> target;
        float duration = 0.1f;
        /// From the start of its pop to that of the next.
        float delay = 0.05f;
        FIELDS(target, duration, delay)
    };

    Ref<CanvasGroup> canvasGroup;
    /// Before the first part pops, and before the parts shrink.
    float showDelay = 0;
    float hideDelay = 0;
    /// How long it fades in; and how long the parts shrink, and then the page fades out.
    float fadeInSeconds = 0.33f, exitStepSeconds = 0.25f;
    std::vector<ScaleTweenSettings> tweenTargets;
    FIELDS(canvasGroup, showDelay, hideDelay, fadeInSeconds, exitStepSeconds, tweenTargets)

    /// Ends when the last part has begun to pop.
    virtual Task Show(float delay = 0);
    /// Ends when the page is deactivated.
    virtual Task Hide(float delay = 0);
};

} // namespace Velkor
