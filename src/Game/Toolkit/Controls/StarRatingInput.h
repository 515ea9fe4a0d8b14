#pragma once

#include "Engine/Engine.h"

namespace Velkor {

/// A row of stars. Each star's first child is its filled mark, and a `Button` on a star rates up to it.
class StarRatingInput : public Component {
public:
    std::vector<Ref<SceneObject>> stars;
    FIELDS(stars)

    Event<int> OnRatingChange;

    int Rating() const { return _rating; }
    void SetRating(int rating);

private:
    void HandleCreated() override;
    void UpdateView();

    int _rating = 0;
};

} // namespace Velkor
