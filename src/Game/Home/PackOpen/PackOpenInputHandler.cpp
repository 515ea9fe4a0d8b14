/*
 * Sleeps through the start delay, then takes the first click on either button and raises that
 * button's event.
 */
#include "Game/Home/PackOpen/PackOpenInputHandler.h"

namespace Velkor::PackOpen {

Task PackOpenInputHandler::AwaitClick() {
    co_await Delay(_settings.inputRecordStartDelay);
    // 0 is the open button, the first argument.
    const int clicked = co_await WhenAny(_settings.openButton->OnClick.Next(), _settings.openAllButton->OnClick.Next());
    (clicked == 0 ? OnOpenClick : OnOpenAllClick).Raise();
    _settings.openButton->GetImage().SetRaycastTarget(false);
}

} // namespace Velkor::PackOpen
