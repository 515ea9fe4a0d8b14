/*
 * Draws a count, a bar and the shine at its end; immediate and animated updates share `Show`.
 */
#include "Game/Widgets/Cards/CardQuantityProgressView.h"

namespace Velkor {

REGISTER_COMPONENT(CardQuantityProgressView)

void CardQuantityProgressView::SetProgressBar(float progress) {
    settings.fillImage->SetFillAmount(progress);
    settings.fadeEffect->shinePosition = Clamp01(0.99f * progress);
    // Full strength up to 0.95, half at 0.975 and none at 1.
    settings.fadeEffect->shine = settings.fadeStrength * (1 - Clamp01((progress - 0.95f) / 0.05f));
}

void CardQuantityProgressView::AnimateProgress(int start, int end, int max, float duration, float startDelay) {
    const auto show = [this, max](float quantity) { Show(quantity, max); };
    Tween::Value(*this, float(start), float(end), duration, show, Ease::OutExpo).Delay(startDelay);
}

void CardQuantityProgressView::Show(double quantity, int max) {
    const int whole = FloorToInt(quantity);
    settings.quantityLabel->SetText(max < 0 ? std::to_string(whole) : fmt::format("{}/{}", whole, max));
    // A `max` of zero also gives a full bar, which avoids dividing by it. Partway through a tween,
    // 7.9 of 10 reads "7/10" and fills 0.79.
    SetProgressBar(max > 0 ? float(quantity / max) : 1);
}

} // namespace Velkor
