/*
 * Switches on what lasts, whether bought or restored. Remove-ads and VIP do the same in both
 * cases, while the remove-ads pack also pays a bonus and so has to tell a first restore from a
 * repeated one.
 */
#include "Game/Meta/Purchasing/LastingProducts.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/RemoveAdsDataProcessor.h"
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Vip/VipMembership.h"

namespace Velkor {

void RemoveAdsInAppProduct::Restore() {
    _removeAds.ActivateRemoveAds();
}

void RemoveAdsPackInAppProduct::Fetch() {
    InAppProduct::Fetch();
    UpdateContents(_level.Data().currentLevel);
}

void RemoveAdsPackInAppProduct::Restore() {
    // Asks the saved record and not IRemoveAds::IsActive, which is also true for a VIP or an
    // active season pass and would then hold back the bonus.
    if (_removeAdsRecord.Data().isActive)
        _removeAds.ActivateRemoveAds();
    else
        Grant();
}

void RemoveAdsPackInAppProduct::Initialize() {
    _signalBus.Subscribe<NextStageSignal>(*this,
                                          [this](const NextStageSignal& signal) { UpdateContents(signal.Stage); });
}

void RemoveAdsPackInAppProduct::Grant() {
    // The bonus is worked out from the saved stage, not read from _productData, so it does not
    // depend on an earlier Fetch.
    const int stage = _level.Data().currentLevel;
    _removeAds.ActivateRemoveAds();
    _level.AddBlobs(IdleUtils::GenerateBonusBlobReward(stage));
    _player.AddGold(IdleUtils::GenerateBonusGoldReward(stage));
    _level.Process();
    _player.Process();
}

// Writes into the record shared with the catalogue, so that the figures on show follow the stage.
void RemoveAdsPackInAppProduct::UpdateContents(int stage) {
    _productData->Golds = IdleUtils::GenerateBonusGoldReward(stage);
    _productData->Blobs = IdleUtils::GenerateBonusBlobReward(stage);
}

void VipProduct::Restore() {
    _membership.ActivateMembership();
}

} // namespace Velkor
