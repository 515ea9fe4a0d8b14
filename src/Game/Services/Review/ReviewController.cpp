/*
 * Waits in a level until the player has made enough progress, shows the rating popup, and passes
 * good ratings on to the store's review flow. Scene changes start and cancel the wait, and
 * `_isShown` ends the asking for this run.
 */
#include "Game/Services/Review/ReviewController.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/ReviewDataProcessor.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Services/Review/RatingPopupView.h"
#include "Game/Services/Review/ReviewPresenter.h"
#include "Game/Toolkit/Popups/IPopupPresenter.h"

namespace Velkor {

void ReviewController::Initialize() {
    if (!_reviewDataProcessor.Data().hasRated)
        _signalBus.Subscribe<SceneChangeSignal>(*this, &ReviewController::OnSceneChange);
}

void ReviewController::OnSceneChange(const SceneChangeSignal& signal) {
    // Any scene change drops the wait, so the time spent in an earlier level does not count.
    _timer.Cancel();
    if (!_isShown && signal.Scene == GameScene::Game)
        _timer = AskAfterProgress();
}

Task ReviewController::AskAfterProgress() {
    // Waits before the first look. With 120 seconds between looks, progress reached at 130 seconds
    // brings the popup at 240.
    do
        co_await Delay(_reviewSettings.reviewShowTime);
    while (_levelDataProcessor.Data().levelBlobsProgress < _reviewSettings.minProgressToShowPopup);
    TryShowRatingPopup();
}

void ReviewController::TryShowRatingPopup() {
    // Read again, because the last look was in `Initialize`.
    if (_reviewDataProcessor.Data().hasRated)
        return;

    auto& popup = _popupPresenter.ShowPopup<RatingPopupView>("Review/RatingPopupView");
    popup.OnRatingComplete.Subscribe(*this, &ReviewController::OnRatingComplete);
    _isShown = true;
}

void ReviewController::OnRatingComplete(int value) {
    // With a minimum of 4, a rating of 3 is only recorded, while 4 also requests the store review.
    if (value >= _reviewSettings.minStarsToShowReviewPrompt)
        _reviewPresenter.RequestReview();
    _reviewDataProcessor.SetRating(value);
    _reviewDataProcessor.Process();
}

class ReviewInstaller : public Installer {
public:
    ReviewController::Settings settings;
    FIELDS(settings)

    void InstallBindings(Container& container) override {
        container.Bind<InAppReviewPresenter>().As<IReviewPresenter>();
        container.BindInstance(settings);
        container.Bind<ReviewController>();
    }
};

REGISTER_COMPONENT(ReviewInstaller)

} // namespace Velkor
