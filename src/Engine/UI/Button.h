#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/PointerHandlers.h"

namespace Velkor {

/// Makes the image on its object, and all below it, clickable.
class Button final : public UIComponent, public IPointerClickHandler {
public:
    using Companion = Image;

    Event<> OnClick;

    bool IsInteractable() const { return interactable; }
    /// One that refuses turns grey, and still keeps touches from what lies below.
    void SetInteractable(bool value);
    Image& GetImage() const { return *GetComponent<Image>(); }

    bool AcceptsClicks() const override { return interactable; }
    void HandlePointerClick(const PointerEvent&) override { OnClick.Raise(); }

    FIELDS(interactable, greysOut)

private:
    void HandleLoaded() override { SetInteractable(interactable); }

    bool interactable = true, greysOut = true;
};

} // namespace Velkor
