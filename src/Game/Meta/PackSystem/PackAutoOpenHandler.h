#pragma once

#include "Engine/Inject/Inject.h"
#include "Game/Core/Home/IHomeLaunchTrigger.h"

namespace Velkor {

class ICardPack;

/// Packs are not left waiting. As a launch trigger it never completes: the home scene ends instead.
class PackAutoOpenHandler : public IHomeLaunchTrigger {
public:
    /// Goes to the opening of the lowest rarity in stock; false when there is none.
    bool TryOpenPacks();

    bool TryLaunch() override { return TryOpenPacks(); }
    HomeLaunchTriggerAttribute LaunchAttribute() const override { return {HomeLaunchPriority::PackAutoOpen}; }

private:
    std::vector<ICardPack*> _packs = Inject();
};

} // namespace Velkor
