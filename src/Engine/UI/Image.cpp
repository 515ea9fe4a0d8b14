/*
 * Draws a sprite, as a picture or as one of the theme's panels, and answers from the same state
 * what touches meet, whether it covers what is behind it and how far a press lowers it. The face
 * that Paint draws and the objects that AffectBelow moves both go by Sink, so they go down
 * together. A plain picture sinks through Affect instead.
 */
#include "Engine/UI/Image.h"

#include "Engine/UI/Theme.h"
#include "Engine/UI/UIEffect.h"
#include "Engine/UI/UiDrawList.h"

namespace Velkor {

REGISTER_OBJECT(Image)

constexpr float SunkShareOfLip = 0.7f, PictureSink = 6;
/// As far as the face of a button with a lip goes down.
constexpr float AreaSink = 14;

void Image::HandleLoaded() {
    if (!sprite && color)
        sprite = Sprite("solid");
}

bool Image::TakesTouchesByDefault() const {
    // Light is nothing that a finger could meet.
    const PanelStyle* panel = Theme::Current().PanelOf(sprite);
    return !panel || (panel->shape != PanelShape::Rays && panel->softness == 0);
}

// Any doubt counts as not opaque. The alphas multiply, so an opaque panel in a colour of alpha
// 0.99 already fails.
bool Image::IsOpaque() const {
    const PanelStyle* panel = Theme::Current().PanelOf(sprite);
    return panel && panel->shape == PanelShape::Box && panel->IsPlain() && fillAmount == 1 &&
           mode != ImageMode::Tiled &&
           Alpha() * panel->fill.value_or(panel->top).a * panel->fill.value_or(panel->bottom).a > 0.995f;
}

float Image::Sink() const {
    if (!_isPressed)
        return 0;
    // An unseen touch area, such as a tab's, sinks what is on it as a button does.
    if (Alpha() == 0)
        return AreaSink;
    const PanelStyle* panel = Theme::Current().PanelOf(sprite);
    return panel ? panel->lipHeight * SunkShareOfLip : 0;
}

// Moves the whole picture, whereas a panel keeps its place and only its face goes down, by way of
// Sink.
void Image::Affect(Inherited& state) const {
    if (_isPressed && sprite && !sprite.IsPanel() && !sprite.AsRenderImage()) {
        state.shift.y -= PictureSink;
        state.transform.origin.y -= PictureSink;
    }
}

// The sink is in the object's own units. The transform's y axis turns it into the shift, so a
// scaled button moves its content by the scaled distance.
void Image::AffectBelow(Inherited& state) const {
    state.shift -= state.transform.y * Sink();
}

void Image::Paint(UiDrawList& list) {
    const Rect rect = Rectangle().LocalRect();
    if (!sprite || !list.IsVisible(Grown(rect, 40)))
        return;
    const PanelStyle* panel = Theme::Current().PanelOf(sprite);
    // A panel with a `disabled` look is told of the refusal in Draw and is not greyed as well.
    if (_isRefusing && (!panel || panel->disabled.empty()))
        list.state.grey = 1;
    list.Draw(
        sprite, rect, GetColor(),
        {mode, fillAmount < 1 ? fill : FillMethod::None, fillAmount, border, {tileSize}, _hole, Sink(), _isRefusing});

    if (const UIEffect* effect = GetComponent<UIEffect>(); effect && effect->IsRunning()) {
        list.state.tint.a *= Alpha();
        const float edge = panel ? panel->outlineWidth : 0;
        // Pressing moves the pattern without resizing it. With an outline of 2 and a lip of 10,
        // the insets are 2 above and 12 below at rest, and 9 and 5 when pressed.
        const Insets frame{edge, edge + Sink(), edge, edge + (panel ? panel->lipHeight - Sink() : 0)};
        effect->PaintPattern(list, frame.Inside(FilledPart(rect, fill, fillAmount)),
                             panel ? std::max(panel->radius - edge, 0.0f) : 0);
    }
}

} // namespace Velkor
