#pragma once

#include "Engine/UI/UI.h"

namespace Velkor {

/// One reward of the stage-complete screen.
class StageRewardView final : public Component {
public:
    Ref<Label> quantityLabel;
    Color increaseColor;
    /// How long the number counts to a new amount; and how the label takes the colour as it grows.
    float countSeconds = 0, colorSeconds = 0;
    TweenSettings<float> increaseTween;
    FIELDS(quantityLabel, increaseColor, countSeconds, colorSeconds, increaseTween)

    /// What it shows, or is counting toward.
    int Quantity() const { return _quantity; }
    void SetQuantity(int value);
    void ShowIncreaseAnimation();

private:
    int _quantity = 0;
    Tween _counting;
};

} // namespace Velkor
