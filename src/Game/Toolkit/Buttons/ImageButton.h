#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerHandlers.h"

namespace Velkor {

/// What `CommonButton` and `StyledButton` share: an image that is clickable for as long as it takes touches.
class ImageButton : public UIComponent, public IPointerClickHandler {
public:
    using Companion = Image;

    Ref<Image> image;
    /// Without one it looks the same when it refuses.
    Sprite disabledSprite;
    FIELDS(image, disabledSprite)

    bool Clickable() const { return image->IsRaycastTarget(); }
    void SetClickable(bool value);
    virtual void UpdateView();

    bool AcceptsClicks() const override { return Clickable(); }

protected:
    void HandleCreated() override { SetClickable(Clickable()); }

    /// The image's own when empty.
    Sprite _enabledSprite;
};

} // namespace Velkor
