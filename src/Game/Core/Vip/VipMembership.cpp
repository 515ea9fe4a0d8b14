/*
 * Grants and reports VIP status, whose flag lives in one data processor while the tube it brings
 * lives in another. Startup swaps the double tube for the basic one if membership is inactive;
 * activation equips it and adds its card.
 */
#include "Game/Core/Vip/VipMembership.h"

#include "Game/Core/CardSystem/TubeConfig.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/VipDataProcessor.h"

namespace Velkor {

void VipMembership::Initialize() {
    if (!IsActive() && _deckDataProcessor.Data().equippedTube == TubeIdentifiers::DoubleTube)
        _deckDataProcessor.EquipTube(TubeIdentifiers::BasicTube);
}

bool VipMembership::IsActive() const {
    return _vipDataProcessor.Data().isActive;
}

void VipMembership::ActivateMembership() {
    const bool wasActive = IsActive();
    _vipDataProcessor.ToggleVip(true);
    _vipDataProcessor.Process();

    // Activating again leaves the equipped tube alone, though a missing card is still added below.
    if (!wasActive)
        _deckDataProcessor.EquipTube(TubeIdentifiers::DoubleTube);
    if (!_deckDataProcessor.Data().Cards.contains(TubeIdentifiers::DoubleTube)) {
        _deckDataProcessor.AddTubeCard(TubeIdentifiers::DoubleTube, 1);
        _deckDataProcessor.Process();
    }
}

void VipSystemInstaller::Install(Container& container) {
    container.Bind<VipMembership>().As<IMembership>();
}

} // namespace Velkor
