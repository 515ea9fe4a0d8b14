/*
 * Runs the store's review flow in the background and logs a failure of either step.
 */
#include "Game/Services/Review/ReviewPresenter.h"
#include "Engine/Core/EnumNames.h"
#include "Platform/StoreReview.h"

namespace Velkor {

Task InAppReviewPresenter::RunFlow() {
    const ReviewFlowInfo info = co_await _storeReview.RequestReviewFlow();
    // The launch needs the info from a successful request, so a failed one ends the flow here.
    if (info.error != ReviewError::None) {
        Log::Error("RequestFlowOperationError: {}", EnumName(info.error));
        co_return;
    }

    if (const ReviewError error = co_await _storeReview.LaunchReviewFlow(info); error != ReviewError::None)
        Log::Error("LaunchFlowOperationError: {}", EnumName(error));
}

} // namespace Velkor
