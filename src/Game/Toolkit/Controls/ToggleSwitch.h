#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"

namespace Velkor {

/// An on/off switch whose knob slides to -`leftValue` when on, and to +`leftValue` when off.
class ToggleSwitch : public Component {
public:
    struct Settings {
        Ref<Button> button;
        Ref<Image> knob;
        Ref<Image> background;
        float leftValue = 0;
        Color defaultBgColor, defaultKnobColor, activeBgColor, activeKnobColor;
        Ref<CanvasGroup> canvasGroup;
        /// Crosses out the switch's icon while it is off.
        OptionalRef<SceneObject> offMark;
        FIELDS(button, knob, background, leftValue, defaultBgColor, defaultKnobColor, activeBgColor, activeKnobColor,
               canvasGroup, offMark)
    };

    Settings settings;
    FIELDS(settings)

    /// Only when the player flips it.
    Event<bool> OnValueChange;

    bool IsOn() const { return _isOn; }
    /// At once, and silently.
    void SetValue(bool value);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);

private:
    void HandleCreated() override;
    void Toggle();
    void UpdateView(bool animated);

    bool _isOn = false;
    bool _interactable = false;
};

} // namespace Velkor
