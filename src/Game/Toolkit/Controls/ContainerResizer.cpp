/*
 * Polls a label each tick and refits the widths and position only when its text has changed.
 */
#include "Engine/Engine.h"
#include "Engine/UI/Label.h"

namespace Velkor {

/// Keeps its rectangle as wide as a label's text.
class ContainerResizer : public UIComponent {
public:
    Ref<Label> text;
    float leftPadding = 10;
    float rightPadding = 10;
    FIELDS(text, leftPadding, rightPadding)

private:
    void Tick() override {
        if (text->Text() == _lastText)
            return;
        _lastText = text->Text();
        Rectangle().SetWidth(text->PreferredSize().x + leftPadding + rightPadding);
        // Unequal paddings shift the label off the middle: 10 on the left and 30 on the right give
        // x = -10.
        text->Object().SetAnchoredPosition({(leftPadding - rightPadding) / 2, text->Object().AnchoredPosition().y});
    }

    // Empty until the first tick, so that even a blank label is measured once.
    std::optional<std::string> _lastText;
};

REGISTER_COMPONENT(ContainerResizer)

} // namespace Velkor
