#pragma once

#include "Engine/Scene/Component.h"

namespace Velkor {

/// The back key clicks the control on its object, as a dialog's close button, while it is the last of those enabled
/// that a finger can reach. It gives way to whatever hears the back key itself.
class BackKeyButton : public Component {
    void HandleEnabled() override;
    void HandleDisabled() override;
};

} // namespace Velkor
