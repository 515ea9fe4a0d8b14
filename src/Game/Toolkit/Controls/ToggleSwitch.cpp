/*
 * Keeps an on/off value and moves the knob and colours to match it. A click goes through `Toggle`,
 * which animates the change and raises the event. `SetValue` uses the same `UpdateView`, but
 * finishes the tweens at once and raises nothing.
 */
#include "Game/Toolkit/Controls/ToggleSwitch.h"

#include "Game/Core/Extensions/CanvasGroupExtensions.h"

namespace Velkor {

REGISTER_COMPONENT(ToggleSwitch)

constexpr float SlideSeconds = 0.2f;
constexpr float RefusingAlpha = 0.35f;

void ToggleSwitch::HandleCreated() {
    settings.button->OnClick.Subscribe(*this, &ToggleSwitch::Toggle);
    UpdateView(false);
}

void ToggleSwitch::SetValue(bool value) {
    _isOn = value;
    UpdateView(false);
}

void ToggleSwitch::SetInteractable(bool value) {
    _interactable = value;
    CanvasGroupExtensions::SetTakesInput(settings.canvasGroup, value);
    settings.canvasGroup->SetAlpha(value ? 1 : RefusingAlpha);
}

void ToggleSwitch::Toggle() {
    _isOn = !_isOn;
    UpdateView(true);
    // Raised last, so a handler that reads `IsOn` gets the new value, and one that calls
    // `SetValue` has the final word.
    OnValueChange.Raise(_isOn);
}

void ToggleSwitch::UpdateView(bool animated) {
    if (settings.offMark)
        settings.offMark->SetActive(!_isOn);
    // With a `leftValue` of -20 the knob goes to 20 when on and to -20 when off.
    const Tween changes[] = {
        Tween::AnchoredPositionX(settings.knob, _isOn ? -settings.leftValue : settings.leftValue, SlideSeconds),
        Tween::Color(settings.knob, _isOn ? settings.activeKnobColor : settings.defaultKnobColor, SlideSeconds),
        Tween::Color(settings.background, _isOn ? settings.activeBgColor : settings.defaultBgColor, SlideSeconds),
    };
    if (!animated)
        for (const Tween& change : changes)
            change.Complete();
}

} // namespace Velkor
