#pragma once

#include "Engine/Core/Task.h"

namespace Velkor {

enum class ReviewError { None, StoreNotFound, InvalidRequest, InternalError };

struct ReviewFlowInfo {
    ReviewError error = ReviewError::None;
    std::string token;
};

/// The store's own review form. It never tells whether the player filled it in.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    virtual TaskOf<ReviewFlowInfo> RequestReviewFlow() = 0;
    virtual TaskOf<ReviewError> LaunchReviewFlow(ReviewFlowInfo info) = 0;
};

} // namespace Velkor
