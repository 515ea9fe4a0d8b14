#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Inject/Container.h"

namespace Velkor {

class IPopupPresenter;
class IReviewPresenter;
class LevelDataProcessor;
class ReviewDataProcessor;
struct SceneChangeSignal;

/// Asks a player who has not rated the game, once a run, after a good while in a level.
class ReviewController : public Service {
public:
    struct Settings {
        /// The lowest rating that goes on to the store.
        int minStarsToShowReviewPrompt = 0;
        /// Blobs earned in the current stage.
        int minProgressToShowPopup = 0;
        /// Seconds between two looks at that progress.
        float reviewShowTime = 120;
        FIELDS(minStarsToShowReviewPrompt, minProgressToShowPopup, reviewShowTime)
    };

private:
    void Initialize() override;

    void OnSceneChange(const SceneChangeSignal& signal);
    Task AskAfterProgress();
    void TryShowRatingPopup();
    void OnRatingComplete(int value);

    SignalBus& _signalBus = Inject();
    IReviewPresenter& _reviewPresenter = Inject();
    IPopupPresenter& _popupPresenter = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    ReviewDataProcessor& _reviewDataProcessor = Inject();
    const Settings& _reviewSettings = Inject();

    TaskSlot _timer;
    bool _isShown = false;
};

} // namespace Velkor
