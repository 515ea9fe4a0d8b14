#pragma once

#include "Engine/Inject/Container.h"

namespace Velkor {

class IStoreReview;

class IReviewPresenter {
public:
    virtual ~IReviewPresenter() = default;

    /// Starts the store's review flow; nothing comes back.
    virtual void RequestReview() = 0;
};

class InAppReviewPresenter : public Service, public IReviewPresenter {
public:
    void RequestReview() override { RunFlow(); }

private:
    Task RunFlow();

    IStoreReview& _storeReview = Inject();
};

/// For a platform without a store.
class NoOpReviewPresenter : public IReviewPresenter {
public:
    void RequestReview() override {}
};

} // namespace Velkor
