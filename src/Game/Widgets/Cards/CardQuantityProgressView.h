#pragma once

#include "Engine/UI/UI.h"

namespace Velkor {

/// The copies of a card that are held, against those that its next upgrade takes.
class CardQuantityProgressView : public Component {
public:
    struct Settings {
        Ref<Image> fillImage;
        Ref<Label> quantityLabel;
        /// Its standing shine lights the end of the fill, and goes out as the bar gets full.
        Ref<UIEffect> fadeEffect;
        float fadeStrength = 0.5f;
        FIELDS(fillImage, quantityLabel, fadeEffect, fadeStrength)
    };
    Settings settings;
    FIELDS(settings)

    /// A negative `max` is that of a card with no upgrade left: the bar is full and shows the copies alone.
    void SetView(int quantity, int max) { Show(quantity, max); }
    /// Leaves the label as it is.
    void SetProgressBar(float progress);
    void AnimateProgress(int start, int end, int max, float duration, float startDelay);

private:
    void Show(double quantity, int max);
};

} // namespace Velkor
