/*
 * Declares the rating popup: a star input, a submit button and an event that passes the chosen
 * rating to `ReviewController`.
 */
#pragma once

#include "Game/Toolkit/Popups/PopupView.h"

namespace Velkor {

class Button;
class StarRatingInput;

class RatingPopupView : public PopupView {
public:
    Ref<StarRatingInput> ratingInput;
    Ref<Button> submitButton;
    FIELDS_WITH_BASE(PopupView, ratingInput, submitButton)

    /// With the number of stars.
    Event<int> OnRatingComplete;

private:
    void HandleStarted() override;
    void Submit();
};

} // namespace Velkor
