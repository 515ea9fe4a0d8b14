#pragma once

#include "Engine/UI/Label.h"
#include "Game/Toolkit/Buttons/ButtonTweener.h"
#include "Game/Toolkit/Buttons/CommonButton.h"

namespace Velkor {

/// A `CommonButton` whose label changes style while it refuses.
class HomeButton : public CommonButton {
public:
    Ref<Label> label;
    TextStyle labelEnabledStyle{"button"};
    TextStyle labelDisabledStyle{"button-disabled"};
    FIELDS_WITH_BASE(CommonButton, label, labelEnabledStyle, labelDisabledStyle)

    void UpdateView() override;
};

/// The press animation that follows a `HomeButton` on its object.
class HomeButtonTweener : public ButtonTweener {
    bool IsButtonReady() const override;
};

} // namespace Velkor
