#pragma once

#include "Game/Toolkit/Buttons/HomeButton.h"

namespace Velkor {

/// Offers one more pack, for gold or from those that are owned. The scene goes on to owned packs by itself, so no
/// screen has one.
class OpenAnotherPackButton final : public HomeButton {
public:
    Ref<SceneObject> goldView, qtyView;
    Ref<Label> goldLabel, qtyLabel;
    FIELDS_WITH_BASE(HomeButton, goldView, qtyView, goldLabel, qtyLabel)

    void ShowGoldView(int goldAmount);
    void ShowQuantityView(int quantity);
};

} // namespace Velkor
