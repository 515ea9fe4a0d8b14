/*
 * Keeps the clickable state in the image's raycast flag, which SetClickable must write before
 * UpdateView reads it.
 */
#include "Game/Toolkit/Buttons/ImageButton.h"

#include "Game/Toolkit/Buttons/ButtonTweener.h"

namespace Velkor {

void ImageButton::SetClickable(bool value) {
    image->SetRaycastTarget(value);
    UpdateView();
    if (auto* buttonTweener = GetComponent<ButtonTweener>())
        buttonTweener->SetEnabled(value);
}

void ImageButton::UpdateView() {
    // Remembers the normal sprite before the first swap, unless the image already shows the
    // disabled one.
    if (!_enabledSprite && image->GetSprite() != disabledSprite)
        _enabledSprite = image->GetSprite();
    if (_enabledSprite)
        image->SetSprite(disabledSprite && !Clickable() ? disabledSprite : _enabledSprite);
}

} // namespace Velkor
