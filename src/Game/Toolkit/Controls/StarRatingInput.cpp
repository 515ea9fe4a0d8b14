/*
 * Turns a clicked star or a call to `SetRating` into a stored rating, an event and a row of marks
 * that grow or shrink to match.
 */
#include "Game/Toolkit/Controls/StarRatingInput.h"

#include "Engine/UI/Button.h"

namespace Velkor {

REGISTER_COMPONENT(StarRatingInput)

void StarRatingInput::HandleCreated() {
    // `i` is captured by value, so each button keeps its own index, and the first star rates 1.
    for (int i = 0; i < std::ssize(stars); ++i)
        if (auto* button = stars[i]->GetComponent<Button>())
            button->OnClick.Subscribe(*this, [this, i] { SetRating(i + 1); });
    UpdateView();
}

void StarRatingInput::SetRating(int rating) {
    _rating = rating;
    OnRatingChange.Raise(rating);
    UpdateView();
}

void StarRatingInput::UpdateView() {
    for (int i = 0; i < std::ssize(stars); ++i) {
        SceneObject& mark = *stars[i]->Children().front();
        // Comes before the tests of `IsActive`, since a mark that is still shrinking stays active
        // until its tween completes.
        Tween::CompleteAll(mark);
        if (i < _rating && !mark.IsActive()) {
            mark.SetLocalScale(0);
            mark.SetActive(true);
            Tween::Scale(mark, 1.0f, 0.2f, Ease::OutBack);
        } else if (i >= _rating && mark.IsActive()) {
            Tween::Scale(mark, 0.0f, 0.1f, Ease::OutSine).OnComplete(mark, [&mark] { mark.SetActive(false); });
        }
    }
}

} // namespace Velkor
