#include "Game/Gameplay/UI/StageComplete/StageRewardView.h"

#include "Game/Core/Extensions/NumberExtensions.h"

namespace Velkor {

void StageRewardView::SetQuantity(int value) {
    const double from = std::exchange(_quantity, value);
    // The share is what is tweened, since a float would round a large amount.
    const auto show = [this, from](float share) {
        const LargeNumber shown(from + (_quantity - from) * share);
        quantityLabel->SetText(LargeNumberExtensions::ToFormattedNumberString(shown));
    };
    _counting.Stop();
    _counting = Tween::Value(*this, 0.0f, 1.0f, countSeconds, show);
}

void StageRewardView::ShowIncreaseAnimation() {
    Tween::Color(quantityLabel, increaseColor, colorSeconds);
    Tween::Scale(quantityLabel, increaseTween);
}

REGISTER_COMPONENT(StageRewardView)

} // namespace Velkor
