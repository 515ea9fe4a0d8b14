/*
 * Each opening forgets the last close request, picks the hint and pitch, then shows the card.
 * Closing by button or back only sets a flag for `WasClosed`; `Close` hides the card.
 */
#include "Platform/Local/Ads/TestAdView.h"

namespace Velkor {

void TestAdView::Open(bool isRewarded) {
    _wasClosed = false;
    rewardHint->SetActive(isRewarded);
    breakHint->SetActive(!isRewarded);
    // With three pitches, `_nextPitch` 4 shows index 1. An empty list skips the loop, and the
    // modulo with it.
    for (size_t index = 0; index < pitches.size(); ++index)
        pitches[index]->SetActive(index == _nextPitch % pitches.size());
    ++_nextPitch;
    Object().SetActive(true);
}

void TestAdView::ShowProgress(float share, float secondsLeft) {
    progressFill->SetFillAmount(share);
    countdownLabel->SetText(std::to_string(CeilToInt(secondsLeft)));
}

void TestAdView::HandleCreated() {
    const auto close = [this] { _wasClosed = true; };
    closeButton->OnClick.Subscribe(*this, close);
    Input::Current().CaptureBack(*this, close);
}

REGISTER_COMPONENT(TestAdView)

} // namespace Velkor
