#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"

namespace Velkor {

class IAudioService;
class UISpotlight;

/// What every tutorial teaches with. There is one for the whole run; it shows whatever was last asked for, and returns
/// to idle when a scene ends. Positions are on the screen, in UI units.
class TutorialOverlay : public Component {
public:
    static constexpr int FocusedItemSortingOrder = 9999;

    Ref<SceneObject> cursorTransform;
    Ref<SceneObject> infoPlate;
    Ref<Label> infoLabel;
    Ref<Label> actionButtonLabel;
    Ref<Image> backdropImage;
    Ref<Image> touchBlocker;
    Ref<Button> actionButton;
    Ref<UISpotlight> spotlight;
    /// How long the screen may be held with nothing to tap before the tutorial lets go; longer than any pause.
    float deadEndSeconds = 3;
    FIELDS(cursorTransform, infoPlate, infoLabel, actionButtonLabel, backdropImage, touchBlocker, actionButton,
           spotlight, deadEndSeconds)

    /// Dims the screen and lifts the target, an object or any component on it, out of the dark. Clears the text.
    void HighlightItem(TweenObject target);
    /// Highlights it, and points at it.
    void FocusOnItem(TweenObject target, Vec2 offset = {});
    /// Puts back what was lifted, and takes away the cursor, the text and the dimming.
    void CancelFocus();
    /// Moves the cursor alone.
    void FocusOnPoint(Vec2 position);

    void SpotlightPoint(Vec2 position);
    void SetSpotlightSettings(float radius, float softness);
    void CancelSpotlight();

    void ToggleBackground(bool value);
    /// False blocks every touch but those on the action button and on what is lifted.
    void ToggleTouch(bool value) {
        touchBlocker->SetRaycastTarget(!value);
        ++_changes;
    }
    /// Showing it also dims the screen.
    void ToggleActionButton(bool value);
    Task OnActionButtonClickAsync() const { return actionButton->OnClick.Next(); }

    void SetActionButtonLabel(std::string_view text) { actionButtonLabel->SetText(text); }
    /// A blank text takes its plate away too.
    void SetInfoLabel(std::string_view text);
    /// From the middle of the screen, upward. The plate keeps off what is lifted, the cursor and what the text
    /// explains, and goes as near to this height as lets it.
    void SetInfoLabelPosition(float y);
    /// Keeps the plate off this too, until the focus changes.
    void Explain(TweenObject item);
    /// From the middle of the screen, upward; where the overlay puts it unless it is asked.
    void SetActionButtonPosition(std::optional<float> y);

    /// The dimming or the blocker takes every touch, and nothing lifted or above them takes a tap: a control that is
    /// hidden, refuses, or lies under something else. Or the spotlight alone holds the screen, and its hole opens on a
    /// panel rather than on the field.
    bool IsDeadEnd() const;
    /// Counts what the steps asked of it, so that one can tell that they move on.
    uint32_t Changes() const { return _changes; }
    /// Nothing focused, dimmed, blocked or shown.
    void ReturnToIdle();

private:
    void HandleCreated() override;
    void LateTick() override;
    void PlaceCursor(Vec2 position);
    void PlaceActionButton();
    void PlaceInfoPlate();

    Injected<IAudioService> _audioService{this};
    Ref<Canvas> _activeFocusedItem;
    /// From the focused item, for as long as the cursor points at it.
    std::optional<Vec2> _cursorOffset;
    std::vector<Ref<RectTransform>> _explained;
    float _infoPlateHeight = 0;
    Vec2 _actionButtonPosition;
    /// Where it stands when nothing lifted is in its way.
    Vec2 _actionButtonHome;
    uint32_t _changes = 0;
};

} // namespace Velkor
