/*
 * Shows the sheet and turns a press of either button or the back key into an answer for others to
 * poll; answering does not close it.
 */
#include "Platform/Local/StandInSheet.h"

namespace Velkor {

void StandInSheet::Open() {
    // An answer left from the last showing would otherwise be read as the new one.
    _answer.reset();
    Object().SetActive(true);
    Tween::AnchoredPositionY(panel, 0, slideSeconds, Ease::OutCubic).From(hiddenY).Unscaled();
}

void StandInSheet::HandleCreated() {
    acceptButton->OnClick.Subscribe(*this, [this] { _answer = true; });
    declineButton->OnClick.Subscribe(*this, [this] { _answer = false; });
    Input::Current().CaptureBack(*this, [this] { _answer = false; });
}

REGISTER_COMPONENT(StandInSheet)

} // namespace Velkor
