/*
 * Plays the review prompt on a clock of waits: entering the Game scene starts it, and stars,
 * progress and time decide what follows. Launch() sets the limits before it enters.
 */
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Services/Review/ReviewController.h"
#include "Support/KitTest.h"

namespace Velkor {

namespace {

class ReviewTest : public KitTest {
protected:
    void Launch() {
        Drive("wait 3");
        Open("");
        Get<ReviewController::Settings>() = {
            .minStarsToShowReviewPrompt = 4, .minProgressToShowPopup = 100, .reviewShowTime = 10};
        EnterLevel(100);
    }

    // Progress is set before the signal, so the listener finds it in place.
    void EnterLevel(int progress) {
        Get<LevelDataProcessor>().Data().levelBlobsProgress = progress;
        Get<SignalBus>().Fire(SceneChangeSignal{GameScene::Game});
    }
};

TEST_F(ReviewTest, ItWaitsForTimeAndProgressAndAsksOnceARun) {
    Launch();
    Drive("wait 8");
    EnterLevel(99);
    Drive("wait 15\n expect not control star1");
    Get<LevelDataProcessor>().Data().levelBlobsProgress = 100;
    // Entering again restarts the 10 s, and a refused check waits another 10. Checks fall at 10 s,
    // with progress at 99, and at 20 s: nothing shows at 19 s, and the prompt is there at 21 s.
    Drive("wait 4\n expect not control star1\n wait 2\n expect disabled submitButton\n tap closeButton");
    EnterLevel(100);
    Drive("wait 30\n expect not control star1");
    EnterLevel(0);
    Drive("quit");

    Launch();
    Drive(R"(wait 11
             tap star3
             tap submitButton
             wait 1
             expect save Review.json rate = 3
             expect not file LocalServices.log "review:")");
    EnterLevel(0);
    Drive("quit");
    Launch();
    Drive("wait 30\n expect not control star1");
}

TEST_F(ReviewTest, AGoodRatingGoesOnToTheStore) {
    Launch();
    Drive("wait 11\n tap star4\n tap submitButton\n wait 1\n expect file LocalServices.log \"review: flow launched\"");
}

} // namespace

} // namespace Velkor
