/*
 * Lets the player submit only after picking a star, then announces the rating and closes.
 */
#include "Game/Services/Review/RatingPopupView.h"
#include "Engine/UI/Button.h"
#include "Game/Toolkit/Controls/StarRatingInput.h"

namespace Velkor {

void RatingPopupView::HandleStarted() {
    ratingInput->OnRatingChange.Subscribe(*this, [this](int rating) { submitButton->SetInteractable(rating > 0); });
    // No rating has been chosen yet, and the handler above runs only on a change.
    submitButton->SetInteractable(false);
    submitButton->OnClick.Subscribe(*this, &RatingPopupView::Submit);
}

void RatingPopupView::Submit() {
    // The button can still be reached while the popup leaves.
    if (IsDismissing())
        return;
    // Raised before `Hide`, so listeners run while the popup is still up.
    OnRatingComplete.Raise(ratingInput->Rating());
    Hide();
}

REGISTER_COMPONENT(RatingPopupView)

} // namespace Velkor
