#pragma once

#include "Engine/Core/Runtime.h"

namespace Velkor {

/// Stops game time without touching the time scale, so that it cannot undo, or be undone by, whoever sets that.
class TimeHolds final : public System {
public:
    /// From the next frame, for as long as the owner lives.
    static void HoldWhile(const Owner& owner) { Runtime::Get<TimeHolds>()._holders.push_back(owner.LifeId()); }

    static bool IsHeld() {
        auto* holds = Runtime::Find<TimeHolds>();
        if (!holds)
            return false;
        std::erase_if(holds->_holders, [](OwnerId holder) { return !holder.IsAlive(); });
        return !holds->_holders.empty();
    }

private:
    std::vector<OwnerId> _holders;
};

} // namespace Velkor
