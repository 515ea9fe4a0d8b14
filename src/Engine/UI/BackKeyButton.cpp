#include "Engine/UI/BackKeyButton.h"

#include "Engine/UI/Input.h"
#include "Engine/UI/Inspection.h"

namespace Velkor {

void BackKeyButton::HandleEnabled() {
    // One that a finger cannot reach now, under a cover or on its way out, passes the key on.
    Input::Current().OfferBack(*this, [this] { return ReachOf(Object()) && PointerRouter::Click(Object()); });
}

void BackKeyButton::HandleDisabled() {
    Input::Current().WithdrawBack(*this);
}

REGISTER_COMPONENT(BackKeyButton)

} // namespace Velkor
