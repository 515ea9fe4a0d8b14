#pragma once

#include "Engine/UI/Label.h"
#include "Game/Toolkit/Buttons/ImageButton.h"

namespace Velkor {

/// A silent button whose label changes style along with its disabled sprite.
class StyledButton : public ImageButton {
public:
    Ref<Label> label;
    TextStyle labelEnabledStyle{"button"};
    TextStyle labelDisabledStyle{"button-disabled"};
    FIELDS_WITH_BASE(ImageButton, label, labelEnabledStyle, labelDisabledStyle)

    Event<> OnClicked;

    Task WaitForClickAsync() const { return OnClicked.Next(); }

    void UpdateView() override;
    void HandlePointerClick(const PointerEvent&) override;
};

} // namespace Velkor
