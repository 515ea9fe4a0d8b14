/*
 * Remembers whether the player has rated the game, and how.
 */
#pragma once

#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

struct ReviewData {
    static constexpr const char* FileName = "Review.json";

    // Can be 0 although `hasRated` is true, since the migration knows only the flag.
    int rate = 0;
    bool hasRated = false;
    FIELDS(rate, hasRated)
};

class ReviewDataProcessor : public DataProcessor<ReviewData> {
public:
    void SetRating(int value) { Data() = {.rate = value, .hasRated = true}; }
};

} // namespace Velkor
