#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/UI.h"

namespace Velkor {

/// The card that stands in for an ad that takes the whole screen. It runs on real time.
class TestAdView : public Component {
public:
    Ref<Button> closeButton;
    Ref<Image> progressFill;
    Ref<Label> countdownLabel;
    /// One of the two says what the wait is for.
    Ref<SceneObject> rewardHint, breakHint;
    /// They take turns.
    std::vector<Ref<SceneObject>> pitches;
    FIELDS(closeButton, progressFill, countdownLabel, rewardHint, breakHint, pitches)

    void Open(bool isRewarded);
    /// The share that has been watched, and the seconds left.
    void ShowProgress(float share, float secondsLeft);
    bool WasClosed() const { return _wasClosed; }
    void Close() { Object().SetActive(false); }

private:
    void HandleCreated() override;

    size_t _nextPitch = 0;
    bool _wasClosed = false;
};

} // namespace Velkor
